#pragma once

#include <map>
#include <vector>

#include "board/model/cell_index.h"

namespace gh {

// The order in which a map's cells show their fall arrows: group after group, by rising number.
class QelFlow {
public:
    void Add(int priority, CellIndex index) { _flowList[priority].push_back(index); }
    const std::map<int, std::vector<CellIndex>>& Groups() const { return _flowList; }

private:
    std::map<int, std::vector<CellIndex>> _flowList;
};

}  // namespace gh
