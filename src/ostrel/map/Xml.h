#pragma once

#include "platform/core/Properties.h"

#include <vector>

// Just enough XML for the editor's files. Whatever is not a tag is text, declarations and comments included.
namespace dz::ostrel {

struct XmlElement {
    std::string name;
    std::string value; // the text inside, blank stretches left out
    Properties properties;
    std::vector<XmlElement> child;

    // The first child of that name, or null.
    const XmlElement* find(std::string_view childName) const;
};

// The document's element. Badly nested tags are a Failure.
XmlElement parseXmlText(std::string_view text);
// The attributes in the inside of a tag. Only names of letters and digits are read.
Properties parseArgs(std::string_view text);
std::string fromXmlString(std::string_view text);
std::string toXmlString(std::string_view text);

} // namespace dz::ostrel
