/*
 * Averages of meta-subjects are built in layers: the current pupil's subject lines, his average
 * over them, a class's mean over its pupils, then a level's mean over its classes. Calls taking
 * one meta-subject wrap it in a one-element set and join the same path, and the annual ones run it
 * inside a temporary context. The pupil, and the class of a class mean, come from the tables'
 * current rows, so callers must place those first. Averages are ordered hyper, net, raw for a
 * pupil but raw, hyper, net for a class or level; all share one type, so a swap compiles silently.
 */
#include "schooldata/moyennes/MoyennesMetaMatieres.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/IterateursBase.h"
#include "schooldata/moyennes/MoyennesAnnuelles.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/moyennes/Service.h"
#include "schooldata/moyennes/TablesMoyennes.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresBrevet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The averages come back through references the lambda captures, so they outlast the temporary
// context it runs in. ABrevet changes only whether the pupil's own links to meta-subjects are
// consulted; the context asked for is the complete year either way.
void MoyennesMetaMatieresAnnee(TBaseXi& ABase, uint32_t AMetaMatiere, uint32_t AProfesseur,
                               uint32_t AClasse, TypeNote& AHyper, TypeNote& ANette,
                               TypeNote& ABrute, TDateTime ADatePublication, bool ABrevet) {
  AvecContexteTemporaire(ABase, std::nullopt, AnneeComplete, [&] {
    if (ABrevet)
      CalculerMoyennesGeneralesMetaMatiereBrevet(ABase, AMetaMatiere, AProfesseur, AClasse, AHyper,
                                                 ANette, ABrute, ADatePublication);
    else
      CalculerMoyennesGeneralesMetaMatiere(ABase, AMetaMatiere, AProfesseur, AClasse, AHyper,
                                           ANette, ABrute, ADatePublication);
  });
}

TypeEnsembleCardinal EnsembleDeUneMetaMatiere(uint32_t ANumero) {
  TypeEnsembleCardinal ensemble;
  ensemble.Add(ANumero);
  return ensemble;
}

}  // namespace

TypeEnsembleCardinal ServicesMetaMatieresDeLEleve(TBaseXi& ABase,
                                                  const TypeEnsembleCardinal& AMetaMatieres,
                                                  uint32_t AProfesseur, uint32_t AClasse,
                                                  bool AParLiensEleve) {
  const uint32_t eleve = TableDeBase<TXiEleve>(ABase).Courant().NumeroArticleCourant();
  TDonneesLignesMatiere lignes;
  lignes.Classe = AClasse;
  // Only the address of the caller's set is kept, so the set must outlive the walk below. The
  // one-element temporaries built by the single meta-subject calls last until the end of the whole
  // call, which is long enough.
  lignes.MetaMatieres = &AMetaMatieres;
  lignes.Professeur = AProfesseur;
  lignes.Eleve = eleve;
  // Links are used only when asked for and when the pupil has at least one, whatever meta-subject
  // it names: with a set of {4} and a pupil linked only to 9, the flag is still true. A pupil
  // without links is selected as for an ordinary average.
  lignes.ParLiensEleve =
      AParLiensEleve &&
      !TableDeBase<TXiRelationMetaMatiereEleve>(ABase).ListerParEleve(eleve).empty();
  const TypePeriodeNotationCalcul& calcul = TContexteNotation::Instance().PeriodeNotationCalcul;
  // The walk hands lignes to the callback as its data pointer: the criteria go in through it and
  // the selected services come back in lignes.Services.
  PourChaqueServiceDeLEleve(ABase, TService::AjouterServiceLigneMatiere, &lignes, false,
                            calcul.DateFinNotation, calcul.DateDebutNotation);
  return lignes.Services;
}

void CalculerMoyennesGeneralesMetaMatieres(TBaseXi& ABase,
                                           const TypeEnsembleCardinal& AMetaMatieres,
                                           uint32_t AProfesseur, uint32_t AClasse, TypeNote& AHyper,
                                           TypeNote& ANette, TypeNote& ABrute,
                                           TDateTime ADatePublication, bool AParLiensEleve) {
  // Overwrites whatever the caller's variables held, such as the zeros with which the class loop
  // starts each pupil.
  AHyper = ANette = ABrute = KNoteNonRenseignee;
  CalculerMoyennesGeneralesServices(
      ABase,
      ServicesMetaMatieresDeLEleve(ABase, AMetaMatieres, AProfesseur, AClasse, AParLiensEleve),
      AProfesseur, AClasse, AHyper, ANette, ABrute, ADatePublication);
}

void CalculerMoyennesGeneralesMetaMatiere(TBaseXi& ABase, uint32_t AMetaMatiere,
                                          uint32_t AProfesseur, uint32_t AClasse, TypeNote& AHyper,
                                          TypeNote& ANette, TypeNote& ABrute,
                                          TDateTime ADatePublication) {
  CalculerMoyennesGeneralesMetaMatieres(ABase, EnsembleDeUneMetaMatiere(AMetaMatiere), AProfesseur,
                                        AClasse, AHyper, ANette, ABrute, ADatePublication);
}

void CalculerMoyennesGeneralesMetaMatiereBrevet(TBaseXi& ABase, uint32_t AMetaMatiere,
                                                uint32_t AProfesseur, uint32_t AClasse,
                                                TypeNote& AHyper, TypeNote& ANette,
                                                TypeNote& ABrute, TDateTime ADatePublication) {
  CalculerMoyennesGeneralesMetaMatieres(ABase, EnsembleDeUneMetaMatiere(AMetaMatiere), AProfesseur,
                                        AClasse, AHyper, ANette, ABrute, ADatePublication, true);
}

void CalculerMoyennesGeneralesMetaMatiereAnnee(TBaseXi& ABase, uint32_t AMetaMatiere,
                                               uint32_t AProfesseur, uint32_t AClasse,
                                               TypeNote& AHyper, TypeNote& ANette, TypeNote& ABrute,
                                               TDateTime ADatePublication) {
  MoyennesMetaMatieresAnnee(ABase, AMetaMatiere, AProfesseur, AClasse, AHyper, ANette, ABrute,
                            ADatePublication, false);
}

void CalculerMoyennesGeneralesMetaMatiereBrevetAnnee(TBaseXi& ABase, uint32_t AMetaMatiere,
                                                     uint32_t AProfesseur, uint32_t AClasse,
                                                     TypeNote& AHyper, TypeNote& ANette,
                                                     TypeNote& ABrute, TDateTime ADatePublication) {
  MoyennesMetaMatieresAnnee(ABase, AMetaMatiere, AProfesseur, AClasse, AHyper, ANette, ABrute,
                            ADatePublication, true);
}

// Works in two passes: a search for at least one matching service in the class, then one average
// per pupil, each computed by the same function as a lone pupil's.
void CalculerMoyennesMetaMatieresClasse(TBaseXi& ABase, const TypeEnsembleCardinal& AMetaMatieres,
                                        uint32_t AProfesseur, TypeNote& ABrute, TypeNote& AHyper,
                                        TypeNote& ANette, TDateTime ADatePublication) {
  ABrute = AHyper = ANette = KNoteNonRenseignee;
  auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  auto* eleves = RequetesDeBaseMrv<TRequetesEleve>(ABase);
  if (!calcul || !eleves) return;
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t classe = TableDeBase<TXiClasse>(ABase).Courant().NumeroArticleCourant();
  const bool avecServices = PourChaqueServiceDeClasse(
      ABase, classe,
      [&](TBaseXi&, void*) {
        const uint32_t service = services.Courant().NumeroArticleCourant();
        // A teacher number of 0 accepts every teacher. The teacher test receives no service
        // number, so it must run while the walk's service row is still the current one.
        return AMetaMatieres.Contains(services.GetMetaMatiere(service)) &&
               (AProfesseur == 0 || TService::EstEnseigneParProfesseur(ABase, AProfesseur));
      },
      nullptr, true);
  // A class without a matching service keeps the values set at the top, and the cost of computing
  // every pupil is avoided.
  if (!avecServices) return;
  auto& tableEleves = TableDeBase<TXiEleve>(ABase);
  // The loop below moves the pupil table's current row. The guard is made before the first move so
  // that the caller finds his own pupil current again on return.
  TGardeLignesCourantes garde(tableEleves);
  const TypePeriodeNotationCalcul& contexte = TContexteNotation::Instance().PeriodeNotationCalcul;
  TTablesMoyennes tables(*calcul);
  for (const uint32_t eleve : eleves->ElevesDeClasse(classe, false, contexte.DateDebutNotation,
                                                     contexte.DateFinNotation)) {
    // The pupil average takes no pupil number and reads the current row, so a pupil whose row
    // cannot be reached is skipped; otherwise the previous pupil's average could be counted again
    // under his name.
    if (!tableEleves.Courant().Acceder(eleve)) continue;
    TypeNote hyper = 0, nette = 0, brute = 0;
    CalculerMoyennesGeneralesMetaMatieres(ABase, AMetaMatieres, AProfesseur, classe, hyper, nette,
                                          brute, ADatePublication);
    // Both weights are one, so a pupil counts the same however many services his average rests on.
    tables.Ajouter(*calcul, brute, nette, hyper, KNoteUn, KNoteUn, false);
  }
  tables.MoyennesSimples(*calcul, ABrute, ANette, AHyper);
}

void CalculerMoyennesMetaMatiereClasse(TBaseXi& ABase, uint32_t AMetaMatiere, uint32_t AProfesseur,
                                       TypeNote& ABrute, TypeNote& AHyper, TypeNote& ANette,
                                       TDateTime ADatePublication) {
  CalculerMoyennesMetaMatieresClasse(ABase, EnsembleDeUneMetaMatiere(AMetaMatiere), AProfesseur,
                                     ABrute, AHyper, ANette, ADatePublication);
}

void CalculerMoyennesMetaMatiereNiveau(TBaseXi& ABase, uint32_t AMetaMatiere, uint32_t AProfesseur,
                                       TypeNote& ABrute, TypeNote& AHyper, TypeNote& ANette,
                                       TDateTime ADatePublication) {
  ABrute = AHyper = ANette = KNoteNonRenseignee;
  auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  if (!calcul) return;
  TTablesMoyennes tables(*calcul);
  bool avecClasse = false;
  PourChaqueClasseDuNiveau(
      ABase,
      [&](TBaseXi&, void*) {
        TypeNote hyper = 0, nette = 0, brute = 0;
        // No class number is passed: the class average reads the current class row, which the
        // level walk has to have placed on the class being visited.
        CalculerMoyennesMetaMatiereClasse(ABase, AMetaMatiere, AProfesseur, brute, hyper, nette,
                                          ADatePublication);
        // A class with neither a net nor a raw average stays out of the mean, whatever its hyper
        // average: classes at 12, none and 14 give 13. Each class kept weighs one, whatever its
        // size: 30 pupils at 10 and 10 pupils at 14 give 12, not 11.
        if (nette == KNoteNonRenseignee && brute == KNoteNonRenseignee) return false;
        avecClasse = true;
        tables.Ajouter(*calcul, brute, nette, hyper, KNoteUn, KNoteUn, false);
        return false;
      },
      nullptr);
  // With no class kept there is nothing to average, and the three results stay as set at the top.
  if (!avecClasse) return;
  tables.MoyennesSimples(*calcul, ABrute, ANette, AHyper);
}

// The result is the net average, which is why AMoyenne sits in the net position of both calls; the
// raw and hyper averages are dropped.
void CalculerMoyenneBrevetMetaMatiere(TBaseXi& ABase, TypeNote& AMoyenne, uint32_t AMetaMatiere,
                                      uint32_t AClasse, TDateTime ADatePublication) {
  AMoyenne = KNoteSansValeur;
  auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  if (!calcul) return;
  auto& examens = TableDeBase<TXiExamenScolaire>(ABase);
  const uint32_t examen = examens.Courant().NumeroArticleCourant();
  TypeNote hyper = 0, brute = 0;
  // The test that the exam row exists comes before its data is read. A pupil without an exam row
  // takes the annual path, even for sport.
  if (TableDeBase<TXiMetaMatiere>(ABase).EstMetaMatiereEPS(AMetaMatiere) &&
      examens.ArticleExiste(examen) &&
      examens.Donnees(examen).OrigineCreation != OCES_Pre_SerieProfessionnelleOptionAgricole)
    CalculerMoyenneEPSBrevet(ABase, TableDeBase<TXiEleve>(ABase).Courant().NumeroArticleCourant(),
                             brute, AMoyenne, hyper, ADatePublication);
  else
    CalculerMoyennesGeneralesMetaMatiereBrevetAnnee(ABase, AMetaMatiere, 0, AClasse, hyper,
                                                    AMoyenne, brute, ADatePublication);
  // Rounding comes last and applies to the result of either branch.
  calcul->Arrondir(AMoyenne, ParametresDeBase<TParametresBrevet>(ABase).GetArrondiGeneral());
}

}  // namespace calvane
