/*
 * Gives the configuration hash its value from a build macro.
 */
#include "service_layer/config/config_hash.h"

namespace Tessel::Data::Config {

std::string ConfigHash::HashValue = YUMORA_CONFIG_HASH;

}  // namespace Tessel::Data::Config
