#pragma once

#include <string>

#include "service_layer/config/property_tree.h"

namespace Tessel::AppLinks {

class IAppLink {
public:
    virtual ~IAppLink() = default;

    /// The link's host.
    virtual const std::string& Domain() const = 0;
    /// The whole link as it was received. It may carry tokens: do not log it.
    virtual const std::string& FullPath() const = 0;
    /// With its leading "?", and without the fragment.
    virtual const std::string& RawQuery() const = 0;
    /// One decoded property for each name; the values of a repeated name are joined by ",".
    virtual const PropertyTree& ParsedQuery() const = 0;
};

class AppLink : public IAppLink {
public:
    /// Throws `base::FormatError` for text that is no absolute URI.
    explicit AppLink(std::string text);

    const std::string& Domain() const override { return _domain; }
    const std::string& FullPath() const override { return _fullPath; }
    const std::string& RawQuery() const override { return _rawQuery; }
    const PropertyTree& ParsedQuery() const override { return *_parsedQuery; }

private:
    std::string _domain;
    std::string _fullPath;
    std::string _rawQuery;
    base::Shared<PropertyTree> _parsedQuery;
};

}  // namespace Tessel::AppLinks
