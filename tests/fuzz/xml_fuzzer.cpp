/*
 * Parses each input as XML and reads every attribute in the resulting tree as a number, so
 * arbitrary text reaches both the parser and the number conversion.
 */
#include "platform/data/xml.h"
#include "tests/fuzz/driver/target.h"

namespace fuzz {
namespace {

void readNumbers(const XmlElement& element) {
    // The result is dropped and a `DataError` is fine; other exceptions get out.
    for (const auto& [key, text] : element.attributes) attempt(&XmlElement::number, element, key, 0.0);
    for (const XmlElement& child : element.children) readNumbers(child);
}

void run(ByteView input) {
    if (const std::optional<XmlElement> root = attempt(parseXml, asText(input))) readNumbers(*root);
}

}  // namespace

Target makeTarget() {
    return {
        .seeds =
            {bytesOf(
                 R"(<?xml version="1.0"?><!-- A --><atlas density="2"><a name="&lt;" x="1.5e1"/></atlas>)"),
             bytesOf("<font><chars><char id='65'>text<![CDATA[<]]></char></chars></font>")},
        .run = run};
}

}  // namespace fuzz
