/*
 * Turns an ad impression into JSON, leaving out the "revenue" key when the amount is unknown.
 */
#include "sdk/mediation.h"

namespace sdk {

base::Json AdImpression::ToJson() const {
    base::Json json{{"adUnit", adUnit},       {"adNetwork", adNetwork}, {"instanceName", instanceName},
                    {"placement", placement}, {"country", country},     {"precision", precision}};
    if (revenue) json["revenue"] = *revenue;
    return json;
}

}  // namespace sdk
