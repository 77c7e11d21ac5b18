/*
 * Finds the entries of the homework book by course, week or detached lesson, and the categories of
 * entries by origin or label. The constructors create the indexes the keyed lookups rely on: a
 * lookup fills a blank record with the wanted fields and passes it with the count of leading index
 * fields to compare. The other questions read the row itself and answer 0, false or an empty text
 * when it is missing.
 */
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiCahierDeTexte::TXiCahierDeTexte(TXiCours& ACours, TXiDetachementCDT& ADetachements)
    : FCours(ACours), FDetachements(ADetachements) {
  // NumeroCours leads so that a key on the course alone finds its entries, and Domaine second puts
  // them in order of weeks.
  FIndexCours = CreerIndex(false, {"NumeroCours", "Domaine"});
  FIndexDetachement = CreerIndex(false, {"NumeroDetachementCDT"});
}

std::unique_ptr<TXiCahierDeTexte> TXiCahierDeTexte::CreerDansBase(TBaseXi& ABase) {
  // The new table keeps references to these two tables, which must therefore outlive it.
  return CreerPossede<TXiCahierDeTexte>(TableDeBase<TXiCours>(ABase),
                                        TableDeBase<TXiDetachementCDT>(ABase));
}

void TXiCahierDeTexte::DeclarerReferencements() {
  DeclarerReferencement("NumeroCours", &FCours, true);
  DeclarerReferencement("NumeroDetachementCDT", &FDetachements, true);
}

uint32_t TXiCahierDeTexte::CahierDeCoursEtSemaine(uint32_t ACours, int32_t ASemaine) {
  // Entries without a course hold 0 in NumeroCours, so a key on course 0 would match rows that
  // belong to no course.
  if (ACours == 0 || !FCours.ArticleExiste(ACours)) return 0;
  TypeCahierDeTexte cle;
  cle.NumeroCours = ACours;
  // The key holds a set of one week and is compared with the whole Domaine: for week 12, an entry
  // over weeks 12 and 13 has another key.
  cle.Domaine.AjouterSemaine(ASemaine);
  return FIndexCours->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiCahierDeTexte::CahiersDeCours(uint32_t ACours) {
  if (ACours == 0) return {};
  TypeCahierDeTexte cle;
  cle.NumeroCours = ACours;
  return FIndexCours->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCahierDeTexte::CahiersDeCoursDansDomaine(uint32_t ACours,
                                                                  const TypeDomaine& ADomaine) {
  std::vector<uint32_t> cahiers;
  // CahiersDeCours refuses only course 0, so a number whose row is gone is stopped here.
  if (!FCours.ArticleExiste(ACours)) return cahiers;
  // The product is the intersection: an entry over weeks 3 to 5 meets a domain of weeks 5 to 8 in
  // week 5 and is kept.
  for (uint32_t cahier : CahiersDeCours(ACours))
    if (!(Donnees(cahier).Domaine * ADomaine).EstVide()) cahiers.push_back(cahier);
  return cahiers;
}

std::vector<uint32_t> TXiCahierDeTexte::CahiersSansCoursNiDetachement() const {
  std::vector<uint32_t> cahiers;
  for (uint32_t cahier : ListeNumeros())
    if (Donnees(cahier).NumeroCours == 0 && Donnees(cahier).NumeroDetachementCDT == 0)
      cahiers.push_back(cahier);
  return cahiers;
}

uint32_t TXiCahierDeTexte::NumeroCours(uint32_t ACahier) const {
  const TypeCahierDeTexte* ligne = ACahier == 0 ? nullptr : Article(ACahier, 0);
  return ligne ? ligne->NumeroCours : 0;
}

uint32_t TXiCahierDeTexte::NumeroDetachementCDT(uint32_t ACahier) const {
  const TypeCahierDeTexte* ligne = ACahier == 0 ? nullptr : Article(ACahier, 0);
  return ligne ? ligne->NumeroDetachementCDT : 0;
}

int32_t TXiCahierDeTexte::Semaine(uint32_t ACahier) const {
  return ArticleExiste(ACahier) ? Donnees(ACahier).Domaine.PremiereSemaine() : 0;
}

bool TXiCahierDeTexte::EstDetache(uint32_t ACahier) const {
  // A course takes precedence: course 0 with lesson 7 is detached, course 4 with lesson 7 is not.
  return ArticleExiste(ACahier) && Donnees(ACahier).NumeroDetachementCDT != 0 &&
         Donnees(ACahier).NumeroCours == 0;
}

bool TXiCahierDeTexte::DetachementDeCahier(uint32_t ACahier, uint32_t& ADetachement) const {
  // The output is written in both outcomes, so a caller's earlier value never survives a false
  // answer.
  ADetachement = EstDetache(ACahier) ? Donnees(ACahier).NumeroDetachementCDT : 0;
  return ADetachement != 0;
}

std::vector<uint32_t> TXiCahierDeTexte::CahiersDeDetachement(uint32_t ADetachement) {
  if (ADetachement == 0) return {};
  TypeCahierDeTexte cle;
  cle.NumeroDetachementCDT = ADetachement;
  // Only the lesson number is compared, so an entry that also has a course is listed here though
  // EstDetache denies it.
  return FIndexDetachement->NumerosPourCle(cle, 1);
}

bool TXiCategorieCahierDeTexte::EstModifiable(uint32_t ACategorie) const {
  const TypeCategorieCahierDeTexte* ligne = ACategorie == 0 ? nullptr : Article(ACategorie, 0);
  // ArticleModifiable and ArticleSupprimable both come down to this test, so a change here affects
  // editing and deletion alike.
  return ligne && ligne->OrigineCreation == OCCCDT_Utilisateur;
}

std::string TXiCategorieCahierDeTexte::Libelle(uint32_t ACategorie) const {
  const TypeCategorieCahierDeTexte* ligne = ACategorie == 0 ? nullptr : Article(ACategorie, 0);
  return ligne ? ligne->Libelle : std::string();
}

uint32_t TXiCategorieCahierDeTexte::CategorieDOrigine(
    TypeOrigineCreationCategorieCahierDeTexte AOrigine) {
  TypeCategorieCahierDeTexte cle;
  cle.OrigineCreation = AOrigine;
  // The index leaves out the users' categories, so OCCCDT_Utilisateur finds nothing and gives 0.
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiCategorieCahierDeTexte::CategorieDeLibelle(const std::string& ALibelle) {
  TypeCategorieCahierDeTexte cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle);
}

TXiCategorieCahierDeTexte::TXiCategorieCahierDeTexte() {
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiCategorieCahierDeTexte::EstPredefinie);
  // Labels are unique over the whole table, so a user's category cannot take the label of a
  // built-in one.
  FIndexLibelle = CreerIndex(true, {"Libelle"});
}

}  // namespace calvane
