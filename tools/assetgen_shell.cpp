// Placeholder: this area's assets are painted by its own work.
#include "tools/assetgen_common.h"

bool GenerateShellAssets(const std::string & /*root*/) { return true; }
