#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui
{

/// Children in cells of one size, row by row from the top-left corner; as many columns as fit the
/// width, or a fixed number of columns or rows.
class GridLayoutGroup : public LayoutGroup
{
public:
    enum class Constraint
    {
        Flexible,
        FixedColumnCount,
        FixedRowCount
    };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    float PreferredSize(int axis) const override;

private:
    int Columns(float width, std::size_t count) const;
};

} // namespace engine::ui
