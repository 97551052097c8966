#include "screens/explore/explore_state.h"

#include "platform/ui/json_writer.h"
#include "screens/explore/index_context.h"
#include "screens/explore/quiz_quest.h"
#include "shell/shell_main_frame.h"

#include <string>

namespace {

std::string IntList(const std::vector<int>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + std::to_string(values[i]);
    return out + "]";
}

void FillQuiz(platform::JsonObject& state, const CQuizQuestState& quiz) {
    platform::JsonObject o;
    o.set("mode", quiz.Mode());
    o.set("religion", quiz.Religion());
    o.set("total", quiz.Total());
    o.set("current", quiz.Current());
    o.set("score", quiz.Score());
    o.set("busy", quiz.Busy());
    o.set("question", quiz.QuestionNumber());
    o.set("questionReligion", quiz.QuestionReligion());
    o.set("file", quiz.QuestionFile());
    o.set("correct", quiz.CorrectPosition());
    o.set("number", quiz.NumberText());
    o.set("score_text", quiz.ScoreText());
    std::string captions = "[";
    for (size_t k = 0; k < 3; ++k)
        captions += (k ? "," : "") + platform::jsonString(quiz.Captions()[k]);
    o.setRaw("captions", captions + "]");
    o.setRaw("list", IntList(quiz.QuestionList()));
    state.setRaw("quiz", o.str());
}

std::string ListJson(const CListBocks& list, const CCUITracker& bar) {
    platform::JsonObject o;
    o.set("exists", list.exists());
    o.set("blocks", int(list.Blocks().size()));
    o.set("content", list.ContentHeight());
    o.set("window", list.exists() ? list.WindowHeight() : 0);
    o.set("offset", list.Offset());
    o.set("hovered", list.Hovered());
    o.set("scroll", bar.exists() && bar.isVisible());
    o.set("min", bar.GetMin());
    o.set("max", bar.GetMax());
    o.set("pos", bar.GetPos());
    return o.str();
}

void FillIndex(platform::JsonObject& state, const CIndexContext& screen) {
    const CIndex& index = screen.Index();
    platform::JsonObject o;
    o.set("entry", screen.SelectedEntry());
    o.set("item", screen.SelectedItem());
    o.set("title", screen.SlideTitle());
    o.set("currentEntry", index.CurrentEntry());
    o.set("secondList", index.SecondListExists());
    o.set("hot", index.HotButton());
    o.setRaw("entries", ListJson(index.EntryList(), index.EntryScroll()));
    o.setRaw("items", ListJson(index.ItemList(), index.ItemScroll()));
    o.set("request", screen.LastRequest());
    state.setRaw("index", o.str());
}

} // namespace

void FillExploreState(platform::JsonObject& state) {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    if (!frame)
        return;
    CContextWindow* on = frame->GetCurrentContext();
    if (auto* quest = dynamic_cast<CQuizQuest*>(on); quest && quest->State())
        FillQuiz(state, *quest->State());
    else if (auto* index = dynamic_cast<CIndexContext*>(on))
        FillIndex(state, *index);
}
