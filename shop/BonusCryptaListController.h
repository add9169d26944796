#pragma once
// The bonus mining list: one row per crypta in play except Bitcoin, buying one or ten levels at a time.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string_view>
#include <vector>

namespace crypta {

class BonusCryptaControllerNew;
class GameObject;

// Its object is the rows' container. Drawn with step 1 each time it is shown, and again after every purchase and
// every step change (the rows are made anew from the cryptas in play).
class BonusCryptaListController : public Component {
public:
    static constexpr std::string_view rowTemplate = "prefabs/BonusCryptaNew";

    void OnEnable() override;

    // Removes every row and makes one per listed coin (the cryptas in play in their order, Bitcoin left out),
    // named "BonusCrypta_<code>", each offering `step` levels.
    void DrawList(int step);
    int Step() const { return step; }
    const std::vector<Handle<BonusCryptaControllerNew>>& Rows() const { return rows; }

private:
    int step = 1;
    std::vector<Handle<BonusCryptaControllerNew>> rows;
};

} // namespace crypta
