#pragma once

#include <boost/json/object.hpp>

#include "platform/xml/DocumentXml.h"

namespace calvane {

// The JSON form of a reply node written by the list helpers, into AObjet: the node's "G", "N",
// "L" and "P" as members (kinds and positions as numbers), a value child (one with "T") as a
// typed member, the other children as arrays named after them, in order.
void NoeudReponseVersJSON(const TNoeudXml& ANoeud, boost::json::object& AObjet);

}  // namespace calvane
