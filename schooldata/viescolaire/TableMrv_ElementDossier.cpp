/*
 * Links school-life files to the events they hold and answers questions in both directions. An
 * event is identified by its kind and its number together, the kind telling which table the number
 * belongs to. Searches go through three indexes, then read the file rows in FDossiers when the
 * subject matters. EstDernierElementDuDossier combines these searches with ObjetDEvenement, which
 * looks in the punishment and sanction tables of the base.
 */
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"

#include <algorithm>

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"

namespace calvane {

TXiElementDossier::TXiElementDossier(TBaseXi& ABase, TXiDossier& ADossiers)
    : FBase(ABase), FDossiers(ADossiers) {
  FIndexDossier = CreerIndex(false, {"NumeroDossier"});
  // The kind is part of the key because numbers are separate in each event table: punishment 5 and
  // sanction 5 are different events.
  FIndexEvenement = CreerIndex(false, {"GenreElement", "NumeroElement"});
  FIndexGenreDossier = CreerIndex(false, {"GenreElement", "NumeroDossier"});
}

void TXiElementDossier::DeclarerReferencements() {
  DeclarerReferencement("NumeroDossier", &FDossiers, false);
  DeclarerReferencementElementDossier(*this, "NumeroElement", "GenreElement", false);
}

std::vector<uint32_t> TXiElementDossier::ElementsDeDossier(uint32_t ADossier) {
  TypeElementDossier cle;
  cle.NumeroDossier = ADossier;
  return FIndexDossier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiElementDossier::ElementsDEvenement(uint32_t AEvenement,
                                                            TypeGenreElementDossier AGenre) {
  TypeElementDossier cle;
  cle.GenreElement = AGenre;
  cle.NumeroElement = AEvenement;
  return FIndexEvenement->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiElementDossier::ElementsDeDossierEtGenre(uint32_t ADossier,
                                                                  TypeGenreElementDossier AGenre) {
  TypeElementDossier cle;
  cle.GenreElement = AGenre;
  cle.NumeroDossier = ADossier;
  return FIndexGenreDossier->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiElementDossier::DossiersDEvenement(uint32_t AEvenement,
                                                            TypeGenreElementDossier AGenre) {
  std::vector<uint32_t> dossiers;
  for (uint32_t element : ElementsDEvenement(AEvenement, AGenre))
    dossiers.push_back(Donnees(element).NumeroDossier);
  // std::unique removes only neighbouring duplicates, so the sort has to come first: 7, 3, 7
  // becomes 3, 7, 7 and then 3, 7.
  std::sort(dossiers.begin(), dossiers.end());
  dossiers.erase(std::unique(dossiers.begin(), dossiers.end()), dossiers.end());
  return dossiers;
}

bool TXiElementDossier::PublicationWeb(uint32_t AElement) const {
  return ArticleExiste(AElement) && Donnees(AElement).PublicationWeb;
}

bool TXiElementDossier::PublicationWebDeSanction(uint32_t ASanction) {
  const std::vector<uint32_t> elements = ElementsDEvenement(ASanction, GE_Sanction);
  return !elements.empty() && Donnees(elements.front()).PublicationWeb;
}

// Works element by element without merging: a file that holds the event through two elements
// appears twice, unlike in DossiersDEvenement. Elements whose file is missing are skipped.
std::vector<uint32_t> TXiElementDossier::DossiersDEvenementDObjet(uint32_t AEvenement,
                                                                  TypeGenreElementDossier AGenre,
                                                                  uint32_t AObjet) {
  std::vector<uint32_t> dossiers;
  for (uint32_t element : ElementsDEvenement(AEvenement, AGenre)) {
    const uint32_t dossier = Donnees(element).NumeroDossier;
    if (FDossiers.ArticleExiste(dossier) && FDossiers.Donnees(dossier).NumeroObjetDossier == AObjet)
      dossiers.push_back(dossier);
  }
  return dossiers;
}

// The table is looked up in the base at each call, and a null result of the cast counts as a
// missing event. Kinds other than punishment and sanction have no subject here and give 0.
uint32_t TXiElementDossier::ObjetDEvenement(TypeGenreElementDossier AGenre, uint32_t AEvenement) {
  if (AGenre == GE_Punition) {
    auto* punitions =
        dynamic_cast<TXiPunition*>(FBase.GetTableFromType(TXiPunition::ClasseStatique()));
    if (punitions && punitions->ArticleExiste(AEvenement))
      return punitions->Donnees(AEvenement).NumeroObjetDossier;
  } else if (AGenre == GE_Sanction) {
    auto* sanctions =
        dynamic_cast<TXiSanction*>(FBase.GetTableFromType(TXiSanction::ClasseStatique()));
    if (sanctions && sanctions->ArticleExiste(AEvenement))
      return sanctions->Donnees(AEvenement).NumeroObjetDossier;
  }
  return 0;
}

// Works in two steps: the kind of the element decides whether it can carry the file at all, then a
// count tells whether others remain. It reads the current rows, so it must be called before the
// element is deleted.
bool TXiElementDossier::EstDernierElementDuDossier(uint32_t AElement) {
  if (!ArticleExiste(AElement)) return false;
  const TypeElementDossier& element = Donnees(AElement);
  if (!FDossiers.ArticleExiste(element.NumeroDossier)) return false;
  const TypeDossier& dossier = FDossiers.Donnees(element.NumeroDossier);
  bool decisif = false;
  switch (element.GenreElement) {
    case GE_Absence:
      decisif = true;
      break;
    case GE_Punition:
    case GE_Sanction: {
      const uint32_t objet = ObjetDEvenement(element.GenreElement, element.NumeroElement);
      // Without the test for 0, a missing punishment would match a file that has no subject, as
      // both numbers would be 0.
      decisif = objet != 0 && objet == dossier.NumeroObjetDossier;
      break;
    }
    // Other kinds do not carry a file: a lateness gives false even when it is the only element.
    default:
      break;
  }
  if (!decisif) return false;
  // Only absences count in an absenteeism file: with one absence and two latenesses, the absence
  // gives true. In a file of another category, the same three elements give false.
  if (dossier.GenreCategorieDossier == CD_Absenteisme)
    return ElementsDeDossierEtGenre(element.NumeroDossier, GE_Absence).size() == 1;
  // The count includes the element itself, so 1 means that it stands alone.
  return ElementsDeDossier(element.NumeroDossier).size() == 1;
}

std::unique_ptr<TXiElementDossier> TXiElementDossier::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiElementDossier>(ABase, TableDeBase<TXiDossier>(ABase));
}

}  // namespace calvane
