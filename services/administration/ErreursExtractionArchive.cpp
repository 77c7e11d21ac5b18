/*
 * Gives the archive extraction errors their texts and makes both texts and classes known to the
 * program. The plain errors pass a fixed text to their base when they are built. The version error
 * instead carries two versions through serialisation and composes its text from them on request.
 * EnregistrerErreursExtractionArchive declares the texts, then the classes.
 */
#include "services/administration/ErreursExtractionArchive.h"

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr TChaineRessource kExtracteurArchiveInconnu{
    "ErreursExtractionArchive_RS_ExtracteurArchiveInconnu", 77094,
    "Le contenu du fichier est corrompu"};
constexpr TChaineRessource kExtracteurArchiveErreurIdent{
    "ErreursExtractionArchiveHebergement_RS_ExtracteurArchiveErreurIdent", 77095,
    "Le contenu de l'archive ne correspond pas à la base courante"};
constexpr TChaineRessource kExtracteurArchiveNumeroHebergement{
    "ErreursExtractionArchiveHebergement_RS_ExtracteurArchiveNumeroHebergement", 77096,
    "Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec votre n° "
    "d'hébergement."};
// The first %s is the version of the file, the second the hosted one; GetMessage must pass them in
// that order.
constexpr TChaineRessource kExtracteurArchiveVersionNonSupportee{
    "ErreursExtractionArchiveHebergement_RS_ExtracteurArchiveVersionNonSupportee_SS", 77097,
    "Le fichier a été généré avec une version supérieure (%s) à celle qui est hébergée "
    "(%s).\r\nDemandez à ce que l'on vous installe la dernière version dans « Mon compte > "
    "Changement de version »"};

}  // namespace

TErreurExtracteurArchiveInconnu::TErreurExtracteurArchiveInconnu()
    : TErreur(ChaineRessource(kExtracteurArchiveInconnu)) {}

TErreurExtracteurArchiveIdent::TErreurExtracteurArchiveIdent()
    : TErreur(ChaineRessource(kExtracteurArchiveErreurIdent)) {}

TErreurExtracteurArchiveNumeroHebergement::TErreurExtracteurArchiveNumeroHebergement()
    : TErreur(ChaineRessource(kExtracteurArchiveNumeroHebergement)) {}

// Composed at each call rather than at construction, because an object rebuilt by Deserialiser
// starts with default versions and receives the real ones later.
std::string TErreurExtracteurVersionNonSupportee::GetMessage() {
  return Formater(ChaineRessource(kExtracteurArchiveVersionNonSupportee),
                  {FVersionFichier.EnChaine(), FVersionHebergee.EnChaine()});
}

// The order of these writes is the data format: a field added here needs the same place in
// Deserialiser, and the other end must agree. AFormat serves the base part only; the versions take
// just the formatter.
void TErreurExtracteurVersionNonSupportee::Serialiser(IFormatter& AFormateur,
                                                      const TCustomFormatSerialisation& AFormat) {
  TResultat::Serialiser(AFormateur, AFormat);
  FVersionFichier.Serialiser(AFormateur);
  FVersionHebergee.Serialiser(AFormateur);
}

// Read in the order written: reading the versions first would take the result's count for them.
void TErreurExtracteurVersionNonSupportee::Deserialiser(IFormatter& AFormateur,
                                                        const TCustomFormatSerialisation& AFormat) {
  TResultat::Deserialiser(AFormateur, AFormat);
  FVersionFichier.Deserialiser(AFormateur);
  FVersionHebergee.Deserialiser(AFormateur);
}

// A new error class needs its text in this table and its own DeclarerMetaInfo line.
void EnregistrerErreursExtractionArchive() {
  static constexpr TChaineRessource chaines[] = {
      kExtracteurArchiveInconnu, kExtracteurArchiveErreurIdent, kExtracteurArchiveNumeroHebergement,
      kExtracteurArchiveVersionNonSupportee};
  DeclarerChainesRessources(chaines);
  TObjetSerialisable::DeclarerMetaInfo<TErreurExtracteurArchiveInconnu>();
  TObjetSerialisable::DeclarerMetaInfo<TErreurExtracteurArchiveIdent>();
  TObjetSerialisable::DeclarerMetaInfo<TErreurExtracteurArchiveNumeroHebergement>();
  TObjetSerialisable::DeclarerMetaInfo<TErreurExtracteurVersionNonSupportee>();
}

}  // namespace calvane
