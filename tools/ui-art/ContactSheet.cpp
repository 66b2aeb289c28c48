/*
 * Shrinks pictures to fit fixed square cells and lays them out row by row on one sheet. Add scales
 * at once and keeps its own reduced copy, so Compose only has to place what m_cells holds, in the
 * order of the Add calls. Compose changes nothing and can run again after further pictures are
 * added.
 */
#include "tools/ui-art/ContactSheet.h"

#include "foundation/Palette.h"
#include "tools/ui-art/Canvas.h"
#include "tools/ui-art/Shapes.h"

#include <algorithm>

namespace uiart
{

void ContactSheet::Add(const Image& picture)
{
    const int inner = CELL - 12;
    // The longer side decides, and the cap of 1 keeps small pictures from being enlarged: 336 x
    // 168 gives 0.5 and becomes 168 x 84.
    const float scale = std::min(1.0f, static_cast<float>(inner) / std::max(picture.Width(), picture.Height()));
    const int w = std::max(1, static_cast<int>(picture.Width() * scale));
    const int h = std::max(1, static_cast<int>(picture.Height() * scale));
    m_cells.push_back(scale < 1.0f ? picture.Resized(w, h) : picture);
}

Image ContactSheet::Compose() const
{
    // Rounds up, so 11 pictures take (11 + 9) / 10 = 2 rows. With no pictures the sheet is still
    // one row high.
    const int rows = (static_cast<int>(m_cells.size()) + COLUMNS - 1) / COLUMNS;
    Canvas sheet(COLUMNS * CELL, std::max(1, rows) * CELL);
    for (std::size_t i = 0; i < m_cells.size(); ++i)
    {
        const int left = static_cast<int>(i % COLUMNS) * CELL;
        const int top = static_cast<int>(i / COLUMNS) * CELL;
        // Two grounds in a checker, one light and one dark, so that white and dark art both show.
        const bool dark = ((i % COLUMNS) + (i / COLUMNS)) % 2 == 0;
        sheet.Fill(shapes::RoundedRect({left + 0.0f, top + 0.0f}, {CELL + 0.0f, CELL + 0.0f}, 0),
                   dark ? Palette::INK_SOFT : Palette::ICE_300);
        const Image& cell = m_cells[i];
        sheet.Draw(cell, left + (CELL - cell.Width()) / 2, top + (CELL - cell.Height()) / 2);
    }
    return sheet.GetImage();
}

} // namespace uiart
