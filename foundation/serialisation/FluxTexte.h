#pragma once

#include <string>
#include <string_view>

#include "foundation/serialisation/Flux.h"
#include "foundation/texte/EntiteSgml.h"
#include "foundation/texte/Ressources.h"
#include "platform/texte/Encodages.h"

namespace calvane {

CALVANE_EXCEPTION(EResNotFound, Exception);

// Streams that read (and, in memory, write) whole texts. LireContenu reads the
// whole stream from its start: the encoding is the one of the byte order mark
// when there is one (the mark is skipped), else aEncodageParDefaut; it answers
// the size in bytes.

class TFichierTexte : public TFileStream {
 public:
  using TFileStream::TFileStream;
  int64_t LireContenu(std::string& ATexte, TypeEncodage AEncodageParDefaut);
};

class TFluxMemoireTexte : public TMemoryStream {
 public:
  int64_t LireContenu(std::string& ATexte, TypeEncodage AEncodageParDefaut);
  // Empties the stream, writes the encoding's byte order mark (when it has one)
  // then the text; answers the number of bytes written. An empty text leaves the
  // stream empty.
  int64_t EcrireContenu(std::string_view ATexte, TypeEncodage AEncodage);
};

// A raw-data resource of a module, read-only. Raises EResNotFound when the module
// has no such resource.
class TRessourceTexte : public TCustomMemoryStream {
 public:
  TRessourceTexte(TypeModule AModule, std::string_view ANom);
  int64_t LireContenu(std::string& ATexte, TypeEncodage AEncodageParDefaut);
};

// "&" "<" ">" as entities, and the double quote when aAvecGuillemets.
std::string EchapperXml(std::string_view ATexte, bool AAvecGuillemets);
// Every character that the encoding cannot write replaced by its entity.
std::string EncoderEntitesHorsEncodage(std::string_view ATexte, TypeEncodage AEncodage,
                                       const TEntitesSgml& AEntites);
// Named entities to numeric ones, then numeric ones to their characters; with
// aGarderAscii, entities of characters below 128 stay entities (with their names
// when they have one). Raises EConvertError as the entity table does.
std::string DecoderEntites(std::string_view ATexte, const TEntitesSgml& AEntites,
                           bool AGarderAscii);
// Every CR LF becomes "<br>" CR LF.
std::string RetoursLigneVersHtml(std::string_view ATexte);

// CR LF is the product's line break, the default here whatever the system.
enum class TypeStyleRetourLigne : uint8_t { LF, CRLF };
// Every line break (CR LF, CR or LF) in the given style.
std::string NormaliserRetoursLigne(std::string_view ATexte,
                                   TypeStyleRetourLigne AStyle = TypeStyleRetourLigne::CRLF);

}  // namespace calvane
