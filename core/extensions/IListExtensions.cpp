/*
 * Appends to a list of limited length.
 */
#include "core/extensions/IListExtensions.h"

#include <stdexcept>

namespace Zorvik::Core::Runtime::Extensions::IListExtensions {

void AddValueToList(std::vector<int>& itemList, int maximumListCount, bool isAddList, int value)
{
    if (!isAddList)
        return;
    if (std::ssize(itemList) >= maximumListCount) {
        // A maximum of 0 or less leads here with an empty list, which has no first value to erase.
        if (itemList.empty())
            throw std::out_of_range("the list may hold no value");
        itemList.erase(itemList.begin());
    }
    itemList.push_back(value);
}

} // namespace Zorvik::Core::Runtime::Extensions::IListExtensions
