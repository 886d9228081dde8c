// Placeholder: this area's assets are painted by its own work.
#include "tools/assetgen_common.h"

bool GenerateSceneAssets(const std::string & /*root*/) { return true; }
