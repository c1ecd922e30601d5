#pragma once

namespace gh {

void OpenOwnStorePage();

}  // namespace gh
