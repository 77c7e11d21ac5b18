#pragma once

// The class service of a school base: a class's attributes, its timetable constraints, the
// reset of those constraints over classes, the deletion of classes and their move between
// establishments, their creation. The grading-mode change refuses as not applicable. Main
// thread only.

#include <span>
#include <vector>

#include "schooldata/classes/ServiceClasse.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/VerbesReferentielMrv.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceClasse : public TServiceMorvex, public TServiceClasseNonApplicable {
  CALVANE_CLASSE(TServiceClasse, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceClasse)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(const std::string& ANom, bool ACreationClasseParDefaut,
             uint32_t& ANumeroCree) override;
  void CreerInfosCompletAvecContraintes(const std::string& ANom, const std::string& AInfos,
                                        uint32_t AEffectif, uint32_t ANumeroCalendrierPreferentiel,
                                        uint32_t ANumeroNiveau, uint32_t ANumeroDivisionGEP,
                                        const std::string& ANomDivisionGEP,
                                        uint32_t ANumeroEtablissementBase, TColor ACouleur,
                                        TypeContraintesClasse& AContraintesClasse,
                                        TypeGenreNotation AGenreNotation,
                                        uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroClasse, const std::string& ANom) override;
  void ModifierInfos(uint32_t ANumeroClasse, const std::string& AInfos) override;
  TRef<IResultat> ModifierInfosTableau(const std::vector<uint32_t>& ATableauClasses,
                                       const std::string& AInfos,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierEffectif(uint32_t ANumeroClasse, uint32_t AEffectif) override;
  TRef<IResultat> ModifierEffectifTableau(const std::vector<uint32_t>& ATableauClasses,
                                          uint32_t AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierTravailEnDemiJournee(uint32_t ANumeroClasse, bool ATravailEnDemiJournee) override;
  TRef<IResultat> ModifierTravailEnDemiJourneeTableau(const std::vector<uint32_t>& ATableauClasses,
                                                      bool ATravailEnDemiJournee,
                                                      TypeOptionOperationTableau AOption) override;
  void ModifierMaxHeuresParJour(uint32_t ANumeroClasse, uint32_t AMaxHeuresParJour) override;
  TRef<IResultat> ModifierMaxHeuresParJourTableau(const std::vector<uint32_t>& ATableauClasses,
                                                  uint32_t AMaxHeuresParJour,
                                                  TypeOptionOperationTableau AOption) override;
  void ModifierMaxHeuresMatin(uint32_t ANumeroClasse, uint32_t AMaxHeuresMatin) override;
  TRef<IResultat> ModifierMaxHeuresMatinTableau(const std::vector<uint32_t>& ATableauClasses,
                                                uint32_t AMaxHeuresMatin,
                                                TypeOptionOperationTableau AOption) override;
  void ModifierMaxHeuresApresMidi(uint32_t ANumeroClasse, uint32_t AMaxHeuresApresMidi) override;
  TRef<IResultat> ModifierMaxHeuresApresMidiTableau(const std::vector<uint32_t>& ATableauClasses,
                                                    uint32_t AMaxHeuresApresMidi,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierMaxMatinsTravailles(uint32_t ANumeroClasse, uint32_t AMaxMatinsTravailles) override;
  TRef<IResultat> ModifierMaxMatinsTravaillesTableau(const std::vector<uint32_t>& ATableauClasses,
                                                     uint32_t AMaxMatinsTravailles,
                                                     TypeOptionOperationTableau AOption) override;
  void ModifierMaxApresMidisTravailles(uint32_t ANumeroClasse,
                                       uint32_t AMaxApresMidisTravailles) override;
  TRef<IResultat> ModifierMaxApresMidisTravaillesTableau(
      const std::vector<uint32_t>& ATableauClasses, uint32_t AMaxApresMidisTravailles,
      TypeOptionOperationTableau AOption) override;
  void ModifierCalendrierPreferentiel(uint32_t ANumeroClasse,
                                      uint32_t ANumeroCalendrierPreferentiel) override;
  TRef<IResultat> ModifierCalendrierPreferentielTableau(
      const std::vector<uint32_t>& ATableauClasses, uint32_t ANumeroCalendrierPreferentiel,
      TypeOptionOperationTableau AOption) override;
  void InitialiserNiveau(uint32_t ANumeroClasse, bool AAvecRepercutionSurGroupe) override;
  void ModifierNiveau(uint32_t ANumeroClasse, uint32_t ANumeroNiveau,
                      bool AAvecRepercutionSurGroupe) override;
  TRef<IResultat> ModifierNiveauTableau(const std::vector<uint32_t>& ATableauClasses,
                                        uint32_t ANumeroNiveau, bool AAvecRepercutionSurGroupe,
                                        TypeOptionOperationTableau AOption) override;
  void ModifierGenreNotation(uint32_t ANumeroClasse, TypeGenreNotation AGenreNotation) override;
  TRef<IResultat> ModifierGenreNotationTableau(const std::vector<uint32_t>& ATableauClasses,
                                               TypeGenreNotation AGenreNotation,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierDivisionGEP(uint32_t ANumeroClasse, uint32_t ANumeroDivisionGEP,
                           bool AUpdateNomDivisionGEP) override;
  void ModifierNomDivisionGEP(uint32_t ANumeroClasse, const std::string& ANomDivisionGEP) override;
  void ModifierEtablissement(uint32_t ANumeroClasse, uint32_t ANumeroEtablissementBase) override;
  TRef<IResultat> ModifierEtablissementTableau(const std::vector<uint32_t>& ATableauClasses,
                                               uint32_t ANumeroEtablissementBase,
                                               TypeOptionOperationTableau AOption) override;
  void TransfererDEtablissementsVersEtablissement(
      uint32_t ANumeroEtablissementDest,
      const std::vector<uint32_t>& ATableauEtablissements) override;
  void ModifierJoursEcourtesMatin(uint32_t ANumeroClasse, uint32_t AJoursEcourtesMatin) override;
  TRef<IResultat> ModifierJoursEcourtesMatinTableau(const std::vector<uint32_t>& ATableauClasses,
                                                    uint32_t AJoursEcourtesMatin,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierHeuresEcourteesMatin(uint32_t ANumeroClasse,
                                    uint32_t AHeuresEcourteesMatin) override;
  TRef<IResultat> ModifierHeuresEcourteesMatinTableau(const std::vector<uint32_t>& ATableauClasses,
                                                      uint32_t AHeuresEcourteesMatin,
                                                      TypeOptionOperationTableau AOption) override;
  void ModifierJoursEcourtesApresMidi(uint32_t ANumeroClasse,
                                      uint32_t AJoursEcourtesApresMidi) override;
  TRef<IResultat> ModifierJoursEcourtesApresMidiTableau(
      const std::vector<uint32_t>& ATableauClasses, uint32_t AJoursEcourtesApresMidi,
      TypeOptionOperationTableau AOption) override;
  void ModifierHeuresEcourteesApresMidi(uint32_t ANumeroClasse,
                                        uint32_t AHeuresEcourteesApresMidi) override;
  TRef<IResultat> ModifierHeuresEcourteesApresMidiTableau(
      const std::vector<uint32_t>& ATableauClasses, uint32_t AHeuresEcourteesApresMidi,
      TypeOptionOperationTableau AOption) override;
  void ModifierJoursConcernesDemiPension(uint32_t ANumeroClasse,
                                         TypeJoursSemaine AJoursConcernes) override;
  TRef<IResultat> ModifierJoursConcernesDemiPensionTableau(
      const std::vector<uint32_t>& ATableauClasses, TypeJoursSemaine AJoursConcernes,
      TypeOptionOperationTableau AOption) override;
  void AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroClasse,
                                                          TypeJoursSemaine AJoursConcernes,
                                                          bool AAjout) override;
  TRef<IResultat> AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
      const std::vector<uint32_t>& ATableauClasses, TypeJoursSemaine AJoursConcernes, bool AAjout,
      TypeOptionOperationTableau AOption) override;
  void ModifierCouleur(uint32_t ANumeroClasse, TColor ACouleur) override;
  TRef<IResultat> ModifierCouleurTableau(const std::vector<uint32_t>& ATableauClasses,
                                         TColor ACouleur,
                                         TypeOptionOperationTableau AOption) override;
  void AffecterContraintesInitiales(uint32_t ANumeroClasse) override;
  void ModifierAttributBulletinPersonnalise(uint32_t ANumeroClasse,
                                            bool ABulletinPersonnalise) override;
  void ModifierExamenScolaire(uint32_t ANumeroClasse, uint32_t ANumeroExamenScolaire) override;
  TRef<IResultat> ModifierExamenScolaireTableau(const std::vector<uint32_t>& ATableauClasses,
                                                uint32_t ANumeroExamenScolaire,
                                                TypeOptionOperationTableau AOption) override;
  void ModifierFiliere(uint32_t ANumeroClasse, uint32_t ANumeroFiliere) override;
  TRef<IResultat> ModifierFiliereTableau(const std::vector<uint32_t>& ATableauClasses,
                                         uint32_t ANumeroFiliere,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierDatesSaisieOrientations(uint32_t ANumeroClasse,
                                       TypeSetDateSaisieOrientation AEnsembleDates,
                                       TDateTime ADate) override;
  TRef<IResultat> ModifierDatesSaisieOrientationsTableau(
      const std::vector<uint32_t>& ATableauClasses, TypeSetDateSaisieOrientation AEnsembleDates,
      TDateTime ADate, TypeOptionOperationTableau AOption) override;
  void ModifierPublierSaisieOrientations(uint32_t ANumeroClasse,
                                         TypeSetPublierSaisieOrientation AEnsemblePublier,
                                         bool APublier) override;
  TRef<IResultat> ModifierPublierSaisieOrientationsTableau(
      const std::vector<uint32_t>& ATableauClasses,
      TypeSetPublierSaisieOrientation AEnsemblePublier, bool APublier,
      TypeOptionOperationTableau AOption) override;
  void ModifierAttributRelevePersonnalise(uint32_t ANumeroClasse,
                                          bool ARelevePersonnalise) override;
  TRef<IResultat> ModifierAttributRelevePersonnaliseTableau(
      const std::vector<uint32_t>& ATableauClasses, bool ARelevePersonnalise,
      TypeOptionOperationTableau AOption) override;
  void ModifierPublierBrevet(uint32_t ANumeroClasse, bool APublierBrevet) override;
  TRef<IResultat> ModifierPublierBrevetTableau(const std::vector<uint32_t>& ATableauClasses,
                                               bool APublierBrevet,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierDatePublierBrevet(uint32_t ANumeroClasse, TDateTime ADatePublierBrevet) override;
  TRef<IResultat> ModifierDatePublierBrevetTableau(const std::vector<uint32_t>& ATableauClasses,
                                                   TDateTime ADatePublierBrevet,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierPublierCompetence(uint32_t ANumeroClasse, bool APublierCompetence) override;
  void ModifierMaquetteReleve(uint32_t ANumeroClasse, uint32_t ANumeroMaquetteReleve) override;
  void ModifierSuffixePourGroupe(uint32_t ANumeroClasse, const std::string& ASuffixe) override;
  TRef<IResultat> ReInitialiserContraintesTableau(const std::vector<uint32_t>& ATableauClasses,
                                                  TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroClasse, TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                 TypeEnsembleStatut AForcerSuppressionCoursDeStatut) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauClasses,
                                   TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerToutes(TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                  TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                  TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The row added with what every class holds from its start; a model creation gives it no
  // level, availability, subject constraints or staff links. Answers its number.
  uint32_t CreerClasse(TypeClasse& AClasse, bool ACreationModele);
  // The grading data of the class carried from the periods of its old mode to those of
  // AGenre, through their services; inside the caller's transaction.
  void ReporterDonneesNotation(uint32_t AClasse, TypeGenreNotation AGenre);
  // What follows the class from level AAncien to ANouveau (the brevet date, the levels'
  // meta-subjects, history rows, annual appraisals, orientation
  // wishes), through their services; inside the caller's transaction. The groups are the
  // caller's.
  void RepercuterChangementNiveau(uint32_t AClasse, uint32_t AAncien, uint32_t ANouveau);
  // The archived class named ANom, if any, hands its history rows over to AClasse and goes.
  void RattacherHistoriqueArchive(uint32_t AClasse, const std::string& ANom);
  // Each step's rows taken, then handed to its treatment.
  void TraiterEtapes(std::span<const TEtapeCascade> AEtapes, uint32_t AClasse);
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceClasse();

}  // namespace calvane
