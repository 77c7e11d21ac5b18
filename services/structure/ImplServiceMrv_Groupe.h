#pragma once

// The group service of a school base: groups made by name or by duplicating a family of
// sibling groups, their two names kept consistent, their fields and contracts, and their
// deletions. What still waits for other services (groups made from national groups, merging,
// the deletion of an old group's name when a current group would take its services) refuses
// as not applicable. Main thread only.

#include <map>
#include <string>
#include <vector>

#include "schooldata/groupes/ServiceGroupe.h"
#include "services/cours/NumeroArticleParametre.h"
#include "storage/verificateurs/UtilitaireMrv_SuppressionRessource.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiGroupe;

class TServiceGroupe : public TServiceMorvex, public TServiceGroupeNonApplicable {
  CALVANE_CLASSE(TServiceGroupe, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGroupe)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeGroupe& AGroupe, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, bool ACreeParZAV, bool AMAJAutoDepuisZAV,
             uint32_t& ANumeroCree) override;
  void CreerDepuisGroupeGEP(uint32_t ANumeroGroupeGEP, uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerDepuisGroupesGEPTableau(const std::vector<uint32_t>& ATableauGroupesGEP,
                                               TypeOptionOperationTableau AOption) override;
  void EtablirCorrespondanceGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP,
                                      bool ARenommerLeGroupe, bool& ANomPrevuModifie) override;
  void Identifier(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2, const TypeDomaine& ADomaine,
                  bool ASupprimerLiens) override;
  void IdentifierGroupesPourNotation(uint32_t ANumeroGroupeSrce,
                                     uint32_t ANumeroGroupeDest) override;
  void CreerParRepartition(const std::string& ANom, uint32_t& ANumeroCree) override;
  void DupliquerFratrie(uint32_t ANumeroGroupeSrc, const std::string& ANouveauNom, bool ACreeParZAV,
                        std::vector<uint32_t>& AGroupesModeles,
                        std::vector<uint32_t>& AGroupesCrees) override;
  TRef<IResultat> DupliquerFratrieTableau(const std::vector<uint32_t>& ATableauGroupes,
                                          bool ACreeParZAV,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierNomZAV(uint32_t ANumeroGroupe, const std::string& ANomZAV) override;
  void ModifierNomCALVANE(uint32_t ANumeroGroupe, const std::string& ANomCALVANE) override;
  TRef<IResultat> ReinitialiserNomCALVANETableau(const std::vector<uint32_t>& ATableauGroupes,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierNomsZAVetCALVANE(uint32_t ANumeroGroupe, const std::string& ANomZAV,
                                const std::string& ANomCALVANE) override;
  void ModifierEffectif(uint32_t ANumeroGroupe, uint32_t AEffectif) override;
  TRef<IResultat> ModifierEffectifTableau(const std::vector<uint32_t>& ATableauGroupes,
                                          uint32_t AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) override;
  TRef<IResultat> ModifierNiveauTableau(const std::vector<uint32_t>& ATableauGroupes,
                                        uint32_t ANumeroNiveau,
                                        TypeOptionOperationTableau AOption) override;
  void ModifierGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP) override;
  void ModifierNomGroupeGEP(uint32_t ANumeroGroupe, const std::string& ANomGroupeGEP) override;
  void ModifierContrat(uint32_t ANumeroGroupe, uint32_t ANumeroContrat) override;
  TRef<IResultat> ModifierContratTableau(const std::vector<uint32_t>& ATableauGroupes,
                                         uint32_t ANumeroContrat,
                                         TypeOptionOperationTableau AOption) override;
  void MettreAJourContratSiNecessaire(uint32_t ANumeroGroupe) override;
  TRef<IResultat> MettreAJourContratTableauSiNecessaire(
      const std::vector<uint32_t>& ATableauGroupes, TypeOptionOperationTableau AOption) override;
  void MettreAJourContratDeClasse(uint32_t ANumeroClasse) override;
  void ModifierMAJAutoDepuisZAV(uint32_t ANumeroGroupe, bool AMAJAutoDepuisZAV) override;
  void ModifierGenreNotation(uint32_t ANumeroGroupe, TypeGenreNotation AGenreNotation) override;
  void ActualiserGenreNotation(uint32_t ANumeroGroupe) override;
  TRef<IResultat> ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) override;
  void ModifierCreeDansZAV(uint32_t ANumeroGroupe, bool ACreeDansZAV) override;
  void SupprimerLeNomDuGroupe(uint32_t ANumeroGroupe,
                              TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer) override;
  TRef<IResultat> SupprimerLeNomDuGroupeTableau(
      const std::vector<uint32_t>& ATableauGroupes,
      TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
      TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroGroupe, TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                 TypeEnsembleStatut AForcerSuppressionCoursDeStatut) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauGroupes,
                                   TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTous(TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                TypeOptionOperationTableau AOption) override;
  void SupprimerLeNomDeLAncienGroupe(
      uint32_t ANumeroGroupe, TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer) override;
  TRef<IResultat> SupprimerLeNomDeLAncienGroupeTableau(
      const std::vector<uint32_t>& ATableauGroupes,
      TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierCreeDansZAVTableau(const std::vector<uint32_t>& ATableauGroupes,
                                             bool ACreeDansZAV,
                                             TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiGroupe& Groupes() const;
  // The contracts of groups follow their classes only in a private school built from the
  // teachers' national files.
  bool ContratsSuiventLesClasses() const;
  // The analysis of the group's deletion; EErreurSuppressionGroupeAvecNotes when its data
  // block it. Without the courses, no course list.
  TResultatAnalyseSuppression VerifierDonneesBloquantes(
      uint32_t AGroupe, TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
      TypeEnsembleStatut AForcerSuppressionCoursDeStatut, bool AAvecCours) const;
  // The group out of its courses (keeping its components there for a deletion of its name
  // only), what refers to it, then its row, in one transaction.
  void SupprimerGroupe(uint32_t AGroupe, bool ANomSeulement,
                       const TResultatAnalyseSuppression& AAnalyse);
  // The current group of an old one: the group named as it is without its ending "_" and a
  // date, by its timetable name, else (its two names differing) by its own; 0 when none.
  uint32_t GroupeCourant(uint32_t AGroupe) const;
  // Its courses are historical courses or substitutes of historical courses.
  bool EstGroupeAncien(uint32_t AGroupe) const;
  // The old group's teaching services and evaluations go to the current group; the services
  // follow the classes the current group reaches.
  void TransfererAuGroupeCourant(uint32_t AAncien, uint32_t ACourant);
  // Duplicates one group of a family: the partitions already copied for the family are in
  // APartitions (old to new). Answers the new group, 0 for a missing group.
  uint32_t DupliquerGroupe(uint32_t AGroupe, const std::string& ANouveauNom, bool ACreeParZAV,
                           std::map<uint32_t, uint32_t>& APartitions);
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceGroupe();

}  // namespace calvane
