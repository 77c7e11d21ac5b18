/*
 * Gives output targets their common behaviour and keeps one target per kind of output. A target
 * files pages in its own document list and, by default, builds and frees its preview through the
 * report. Options travel as nested property sets: the list finds the set of each target by name
 * and lets the target read or write it.
 */
#include "printing/moteur/ImpressionCible.h"

#include "printing/moteur/ImpressionMecanisme.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {

// The report is held by reference and has to outlive the target; the options are dereferenced
// unchecked, so they must not be null.
TCibleRapport::TCibleRapport(TRapport& ARapport, std::unique_ptr<TOptionsCible> AOptions)
    : FRapport(ARapport),
      FOptions(std::move(AOptions)),
      FListeDocuments(std::make_unique<TListeDocuments>()) {}

// Leaves the caller's size as it was.
void TCibleRapport::GetTaillePapier(TSize&) {}

void TCibleRapport::AjouterPageAuDocument(int32_t ANumeroPage) {
  std::string nom;
  // Without a current printable the page is still filed, with the name left empty.
  if (TImprimable* imprimable = FRapport.ImprimableCourant())
    imprimable->NouveauDocument(ANumeroPage, nom);
  FListeDocuments->AjouterPage(nom, ANumeroPage, FRapport.Options().FOrientation);
}

void TCibleRapport::LireOptions(const TProprietes& AProprietes) {
  FOptions->LireProps(AProprietes);
}

void TCibleRapport::EcrireOptions(TProprietes& AProprietes) const {
  FOptions->EcrireProps(AProprietes);
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapport::CreerConvertisseur() {
  return std::make_unique<TConvertisseurUnitesImp>(TypeGenreHandleConvertisseur::ghcEcran);
}

void TCibleRapport::LancerApercu() {
  FRapport.GenererPages();
}

void TCibleRapport::LibererApercu() {
  FRapport.LibererPages();
}

void TListeCibleRapport::Vider() {
  for (auto& cible : FListe) cible.reset();
}

void TListeCibleRapport::AjouterCible(std::unique_ptr<TCibleRapport> ACible,
                                      TypeCibleRapport ATypeCible) {
  FListe[static_cast<size_t>(ATypeCible)] = std::move(ACible);
}

// Also null for a kind that has been given no target.
TCibleRapport* TListeCibleRapport::GetCibleRapport(TypeCibleRapport ATypeCible) const {
  if (ATypeCible == TypeCibleRapport::impCibleAucune) return nullptr;
  return FListe[static_cast<size_t>(ATypeCible)].get();
}

// These names are the keys of the saved options: a changed name no longer finds what was saved
// under the old one.
std::string TListeCibleRapport::NomOptions(TypeCibleRapport ATypeCible) {
  switch (ATypeCible) {
    case TypeCibleRapport::impCibleImprimante:
      return "OptionsCibleImprimante";
    case TypeCibleRapport::impCibleMail:
      return "OptionsCibleMailImprimante";
    case TypeCibleRapport::impCiblePDF:
      return "OptionsCiblePDF";
    case TypeCibleRapport::impCibleICAL:
      return "OptionsCibleICAL";
    case TypeCibleRapport::impCiblePublication:
      return "OptionsCiblePublication";
    case TypeCibleRapport::impCibleMaileva:
      return "OptionsCibleMaileva";
    case TypeCibleRapport::impCibleAucune:
      break;
  }
  return {};
}

void TListeCibleRapport::LireOptions(const TProprietes& AProps) {
  // The range follows the numeric order of the enumeration; EcrireOptions has to cover the same
  // kinds.
  for (auto genre = static_cast<uint8_t>(TypeCibleRapport::impCibleImprimante);
       genre <= static_cast<uint8_t>(TypeCibleRapport::impCiblePublication); ++genre) {
    const auto type = static_cast<TypeCibleRapport>(genre);
    TCibleRapport* cible = GetCibleRapport(type);
    const std::string nom = NomOptions(type);
    // A missing target or set is skipped, so the target keeps its present options.
    if (cible == nullptr || !AProps.ProprieteExiste(nom)) continue;
    cible->LireOptions(*AProps.GetAvecException(nom).EnProprietes());
  }
}

void TListeCibleRapport::EcrireOptions(TProprietes& AProps) const {
  for (auto genre = static_cast<uint8_t>(TypeCibleRapport::impCibleImprimante);
       genre <= static_cast<uint8_t>(TypeCibleRapport::impCiblePublication); ++genre) {
    const auto type = static_cast<TypeCibleRapport>(genre);
    const TCibleRapport* cible = GetCibleRapport(type);
    if (cible == nullptr) continue;
    const std::string nom = NomOptions(type);
    // The empty set is stored first and then fetched back, because AProps owns it by the time the
    // target fills it.
    AProps.Ajouter(nom, TypeValeurProp(std::make_unique<TProprietes>()));
    cible->EcrireOptions(*AProps.Get(nom, static_cast<TProprietes*>(nullptr)));
  }
}

}  // namespace calvane
