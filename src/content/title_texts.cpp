#include "content/title_texts.h"

#include <iterator>

namespace {

struct Entry {
    int id;
    std::string_view text;
};

// One table, so that a new disc's names are changed in one place.
constexpr Entry kTexts[] = {
    {kTextPViewIslam, "Απόψεις της Σοφίας, μουσουλμάνας"},
    {kTextPViewJudaism, "Απόψεις του Νίκου, Εβραίου"},
    {kTextPViewSikhism, "  "},
    {kTextPViewChristianity, "Απόψεις της Ελένης, χριστιανής"},
    {kTextPViewBuddhism, "Απόψεις έφηβης βουδίστριας"},
    {kTextTopicNeedsTextView,
     "Για να γίνει αλλαγή θέματος πρέπει να βρισκόμαστε σε προβολή κειμένου. Παρακαλώ αλλάξτε "
     "την προβολή και ξαναπροσπαθήστε."},
};

} // namespace

std::string_view TitleText(int id) {
    for (const Entry& e : kTexts)
        if (e.id == id)
            return e.text;
    return {};
}
