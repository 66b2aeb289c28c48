#pragma once

#include "tools/ui-art/Image.h"

#include <vector>

namespace uiart
{

/// All pictures side by side on one page, reduced to a cell each, to judge them together.
class ContactSheet
{
public:
    static constexpr int CELL = 180;
    static constexpr int COLUMNS = 10;

    void Add(const Image& picture);
    Image Compose() const;

private:
    std::vector<Image> m_cells;
};

} // namespace uiart
