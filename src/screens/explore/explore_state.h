#pragma once
// The explore screens' part of the automation's state line: the quiz on view
// ("quiz") or the index on view ("index"), so that scripts can check what
// the learner cannot see directly (the question drawn, the scroll range).

namespace platform {
class JsonObject;
}

void FillExploreState(platform::JsonObject& state);
