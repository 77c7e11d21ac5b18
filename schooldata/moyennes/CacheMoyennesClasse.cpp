/*
 * Runs a pass over the pupils' averages once and hands back the kept result when the same question
 * returns. The three getters build a key with Cle, then give Retenir that key and a lambda that
 * runs the real computation, called only when no kept key is equal. For the service passes the
 * current class or group row is part of the question, so the caller must set it first. Nothing
 * here removes a kept result.
 */
#include "schooldata/moyennes/CacheMoyennesClasse.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// Reads the grading context at the time of the call, so the same arguments under another period or
// teacher give another key. A setting that changes a pass but is left out of the key would bring
// back the wrong averages.
TypeCleMoyennesDesEleves TCacheMoyennesClasse::Cle(
    TBaseXi& ABase, TypeGenreMoyennesDesEleves AGenre, uint32_t AService, uint32_t AClasse,
    uint32_t AProfesseur, bool AAvecSousServices, bool AAvecServicesRattaches,
    bool ASansRechercheClasse, bool AAnnuelle, TDateTime ADatePublication) {
  const TContexteNotation& contexte = TContexteNotation::Instance();
  TypeCleMoyennesDesEleves cle;
  cle.Base = &ABase;
  cle.Genre = AGenre;
  // AClasse counts only when the pass is not over the current class; a group's pass gets the 0 its
  // caller hands in.
  cle.Classe = AGenre == TypeGenreMoyennesDesEleves::ServiceDeClasse
                   ? TableDeBase<TXiClasse>(ABase).Courant().NumeroArticleCourant()
                   : AClasse;
  cle.Groupe = AGenre == TypeGenreMoyennesDesEleves::ServiceDeGroupe
                   ? TableDeBase<TXiGroupe>(ABase).Courant().NumeroArticleCourant()
                   : 0;
  cle.Service = AService;
  cle.Professeur = AProfesseur;
  cle.AvecSousServices = AAvecSousServices;
  cle.AvecServicesRattaches = AAvecServicesRattaches;
  cle.SansRechercheClasse = ASansRechercheClasse;
  cle.Annuelle = AAnnuelle;
  cle.DatePublication = ADatePublication;
  const TypePeriodeNotationCalcul& calcul = contexte.PeriodeNotationCalcul;
  cle.ChoixCalcul = calcul.ChoixNotation;
  cle.PeriodeCalcul = calcul.NumeroPeriodeNotation;
  cle.InfosPeriodeCalcul = calcul.InfosPeriodeNotation;
  cle.DebutCalcul = calcul.DateDebutNotation;
  cle.FinCalcul = calcul.DateFinNotation;
  cle.PeriodeCourante = contexte.NumeroPeriodeNotationCourante;
  cle.ChoixCourant = contexte.ChoixNotationCourant;
  cle.GenreCourant = contexte.GenreNotationCourant;
  cle.ChoixParGenre = contexte.ChoixParNotationParGenre;
  cle.ProfesseurCourant = contexte.NumeroProfesseurCourant;
  // Without average requests for this base the scale stays at its default, 0.
  if (const auto* moyennes = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase))
    cle.Bareme = moyennes->BaremeCalcul();
  return cle;
}

// A linear search that compares whole keys. On a miss ACalculer runs before emplace_back adds the
// entry, so an exception in it leaves the cache as it was. For example, general averages of class
// 12 asked twice make one pass; asked again with AAnnuelle true, they make a second.
template <class F>
const TypeMoyennesDesEleves& TCacheMoyennesClasse::Retenir(const TypeCleMoyennesDesEleves& ACle,
                                                           F ACalculer) {
  for (const auto& [cle, passe] : FPasses)
    if (cle == ACle) return passe;
  return FPasses.emplace_back(ACle, ACalculer()).second;
}

const TypeMoyennesDesEleves& TCacheMoyennesClasse::ClasseService(TBaseXi& ABase, uint32_t AService,
                                                                 bool AAvecSousServices,
                                                                 TDateTime ADatePublication,
                                                                 bool AAvecServicesRattaches) {
  // The two zeros are the class and the teacher: Cle takes the class from the current row. The
  // lambda captures by reference, which holds because Retenir runs it before returning.
  return Retenir(Cle(ABase, TypeGenreMoyennesDesEleves::ServiceDeClasse, AService, 0, 0,
                     AAvecSousServices, AAvecServicesRattaches, false, false, ADatePublication),
                 [&] {
                   return MoyennesClasseServiceDesEleves(ABase, AService, AAvecSousServices,
                                                         ADatePublication, AAvecServicesRattaches);
                 });
}

const TypeMoyennesDesEleves& TCacheMoyennesClasse::GroupeService(TBaseXi& ABase, uint32_t AService,
                                                                 bool AAvecSousServices,
                                                                 bool ASansRechercheClasse,
                                                                 TDateTime ADatePublication,
                                                                 bool AAvecServicesRattaches) {
  // ASansRechercheClasse goes into the key and the computation alike, so the two answers are kept
  // apart.
  return Retenir(
      Cle(ABase, TypeGenreMoyennesDesEleves::ServiceDeGroupe, AService, 0, 0, AAvecSousServices,
          AAvecServicesRattaches, ASansRechercheClasse, false, ADatePublication),
      [&] {
        return MoyennesGroupeServiceDesEleves(ABase, AService, AAvecSousServices,
                                              ASansRechercheClasse, ADatePublication,
                                              AAvecServicesRattaches);
      });
}

const TypeMoyennesDesEleves& TCacheMoyennesClasse::GeneralesClasse(TBaseXi& ABase, uint32_t AClasse,
                                                                   uint32_t AProfesseur,
                                                                   bool AAnnuelle,
                                                                   TDateTime ADatePublication) {
  // The class comes from AClasse and no current row is read; service 0 and the options at false
  // fill the fields this pass does not use.
  return Retenir(Cle(ABase, TypeGenreMoyennesDesEleves::Generales, 0, AClasse, AProfesseur, false,
                     false, false, AAnnuelle, ADatePublication),
                 [&] {
                   return MoyennesGeneralesClasseDesEleves(ABase, AClasse, AProfesseur, AAnnuelle,
                                                           ADatePublication);
                 });
}

}  // namespace calvane
