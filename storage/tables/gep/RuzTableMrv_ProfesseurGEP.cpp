/*
 * Converts imported teachers between their rows in memory and their stored form, and picks the
 * stored form from the version of the base. Reading goes through one template for the current and
 * the older form, so both fill a row in the same way. Writing exists here for the current form
 * only. The establishment is the one reference to translate: an ident when stored, a row number in
 * memory.
 */
#include "storage/tables/gep/RuzTableMrv_ProfesseurGEP.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// Both stored forms, the fields that are not stored left empty.
template <class TRuz>
void ProfesseurGEPDepuisRuz(const TRuzXiMrv& ATable, const TRuz& ARuz, TypeProfesseurGEP& AArticle,
                            TRef<IErreur>& AErreur) {
  // The row is cleared first, so a reused one keeps no old value in the fields that are not
  // stored.
  AArticle = TypeProfesseurGEP{};
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroIndividu = ARuz.NumeroIndividu;
  AArticle.Nom = ARuz.Nom;
  AArticle.Prenom = ARuz.Prenom;
  AArticle.Abreviation = ARuz.Abreviation;
  AArticle.Sexe = ARuz.Sexe;
  AArticle.Traite = ARuz.Traite;
  // The establishment is a required reference, here and on writing. The table is passed in because
  // this free function has no conversion methods of its own.
  AArticle.NumeroEtablissementBase =
      ATable.IdentVersNumero(ATable.RuzBaseMrv().TableDeClasse<TXiEtablissementBase>(),
                             ARuz.IdentEtablissement, true, AErreur);
  AArticle.TypeRessourceProf = ARuz.TypeRessourceProf;
  AArticle.Fonction = ARuz.Fonction;
}

}  // namespace

void TRuzProfesseurGEP::RuzVersArticle(const TypeRuzProfesseurGEP& ARuz,
                                       TypeProfesseurGEP& AArticle, uint8_t,
                                       TRef<IErreur>& AErreur) {
  ProfesseurGEPDepuisRuz(*this, ARuz, AArticle, AErreur);
}

// The older form goes through the same template, which never reads IdentDiscipline; that is how
// the discipline is dropped.
void TRuzProfesseurGEPAvant2400::RuzVersArticle(const TypeRuzProfesseurGEPAvant2400& ARuz,
                                                TypeProfesseurGEP& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  ProfesseurGEPDepuisRuz(*this, ARuz, AArticle, AErreur);
}

void TRuzProfesseurGEP::ArticleVersRuz(const TypeProfesseurGEP& AArticle,
                                       TypeRuzProfesseurGEP& ARuz, uint8_t, uint32_t,
                                       TRef<IErreur>& AErreur) {
  // Has to stay in step with ProfesseurGEPDepuisRuz: a field copied on one side only would not
  // survive a save and a reload.
  ARuz.Ident = AArticle.Ident;
  ARuz.NumeroIndividu = AArticle.NumeroIndividu;
  ARuz.Nom = AArticle.Nom;
  ARuz.Prenom = AArticle.Prenom;
  ARuz.Abreviation = AArticle.Abreviation;
  ARuz.Sexe = AArticle.Sexe;
  ARuz.Traite = AArticle.Traite;
  ARuz.IdentEtablissement = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiEtablissementBase>(),
                                            AArticle.NumeroEtablissementBase, true, AErreur);
  ARuz.TypeRessourceProf = AArticle.TypeRessourceProf;
  ARuz.Fonction = AArticle.Fonction;
}

TRuzXi* InstancierTableStockee(const TXiProfesseurGEP*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  // The stored form is fixed when the table is added, from the base's own version rather than from
  // APremiereVersion. A base at 23.5 gets the older reader, one at 24 the current form. Both are
  // attached to the same TXiProfesseurGEP, so the table in memory does not differ.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzProfesseurGEPAvant2400, TXiProfesseurGEP>(APremiereVersion,
                                                                               ANom);
  return ARuzBase.AjouterTable<TRuzProfesseurGEP, TXiProfesseurGEP>(APremiereVersion, ANom);
}

}  // namespace calvane
