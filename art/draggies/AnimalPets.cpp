#include "art/draggies/DraggieClass.h"
namespace art::draggies {
const std::vector<DraggieRow>& petRows() { static const std::vector<DraggieRow> rows; return rows; }
}  // namespace art::draggies
