#pragma once

// Reading exercise files delivered from outside (quiz files of the quiz
// format, also written by other quiz tools, and the publisher's exercise
// bases) into documents, and their texts into plain text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/serialisation/EntiteHtml.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

// The largest exercise file read, and the deepest nesting of its elements.
inline constexpr size_t kTailleMaxFichierImportQCM = size_t{32} << 20;
inline constexpr int kProfondeurMaxFichierImportQCM = 64;

// The kinds of exercise file.
inline constexpr int32_t kGenreFichierImportQuiz = 0;
inline constexpr int32_t kGenreFichierImportEditeur = 1;
inline constexpr int32_t kGenreFichierImportAutre = 2;

// The document of these bytes, blank text between elements dropped; none when
// they do not parse or pass the bounds. Nothing outside is ever fetched.
std::optional<TDocumentXml> ChargerDocumentImport(std::string_view AOctets);

// The kind of the document: a quiz file (root "quiz" with a category
// question), a publisher's base (root "bdExoInteract") or anything else.
int32_t GenreFichierImport(const std::optional<TDocumentXml>& ADocument);

// The plain text of an imported HTML text: tags removed, then character
// references decoded; the text without tags when a reference is unknown.
void NettoyerTexteImporte(std::string& ATexte, const TEntitesHtml& AEntites);

}  // namespace calvane
