#include "content/position_text.h"

std::string SlidePositionText(int slide, int count) {
    return std::to_string(slide) + " από " + std::to_string(count);
}

int SlideInRange(int slide, int count) {
    return slide >= 1 && slide <= count ? slide : 1;
}
