#pragma once

#include <functional>

// The pupils' service of a school base: a pupil's creation, schooling, certificates, exam and
// track, meals, entry and exit, delegate status, login accounts and photos. Its other
// operations wait for the pupils' own rules: until then each refuses as not applicable, so
// that the base's loading keeps doing its own change.
// It registers both of its interfaces with the row numbers and rows they carry. Main thread
// only.

#include <string_view>
#include <vector>

#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TRequetesAuthentifiantEleve;

class TServiceEleve : public TServiceMorvex,
                      public TServiceEleveNonApplicable,
                      public virtual IServicePhotoEleve {
  CALVANE_CLASSE(TServiceEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEleve, IServicePhotoEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  void ModifierAPER(uint32_t ANumeroEleve, Type3Etats AAPER) override;
  TRef<IResultat> ModifierAPERTableau(const std::vector<uint32_t>& ATableauEleves, Type3Etats AAPER,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierDateAPER(uint32_t ANumeroEleve, TDateTime ADateAPER) override;
  TRef<IResultat> ModifierDateAPERTableau(const std::vector<uint32_t>& ATableauEleves,
                                          TDateTime ADateAPER,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierAPS(uint32_t ANumeroEleve, Type3Etats AAPS) override;
  TRef<IResultat> ModifierAPSTableau(const std::vector<uint32_t>& ATableauEleves, Type3Etats AAPS,
                                     TypeOptionOperationTableau AOption) override;
  void ModifierDateAPS(uint32_t ANumeroEleve, TDateTime ADateAPS) override;
  TRef<IResultat> ModifierDateAPSTableau(const std::vector<uint32_t>& ATableauEleves,
                                         TDateTime ADateAPS,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierASSR1(uint32_t ANumeroEleve, Type3Etats AASSR1) override;
  TRef<IResultat> ModifierASSR1Tableau(const std::vector<uint32_t>& ATableauEleves,
                                       Type3Etats AASSR1,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierASSR2(uint32_t ANumeroEleve, Type3Etats AASSR2) override;
  TRef<IResultat> ModifierASSR2Tableau(const std::vector<uint32_t>& ATableauEleves,
                                       Type3Etats AASSR2,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierPSC1(uint32_t ANumeroEleve, Type3Etats APSC1) override;
  TRef<IResultat> ModifierPSC1Tableau(const std::vector<uint32_t>& ATableauEleves, Type3Etats APSC1,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierDateASSR1(uint32_t ANumeroEleve, TDateTime ADateASSR1) override;
  TRef<IResultat> ModifierDateASSR1Tableau(const std::vector<uint32_t>& ATableauEleves,
                                           TDateTime ADateASSR1,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierDateASSR2(uint32_t ANumeroEleve, TDateTime ADateASSR2) override;
  TRef<IResultat> ModifierDateASSR2Tableau(const std::vector<uint32_t>& ATableauEleves,
                                           TDateTime ADateASSR2,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierDatePSC1(uint32_t ANumeroEleve, TDateTime ADatePSC1) override;
  TRef<IResultat> ModifierDatePSC1Tableau(const std::vector<uint32_t>& ATableauEleves,
                                          TDateTime ADatePSC1,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) override;
  TRef<IResultat> ModifierRedoublantTableau(const std::vector<uint32_t>& ATableauEleves,
                                            bool ARedoublant,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierNiveauASSR(uint32_t ANumeroEleve, TypeNiveauASSR ANiveauASSR) override;
  TRef<IResultat> ModifierNiveauASSRTableau(const std::vector<uint32_t>& ATableauEleves,
                                            TypeNiveauASSR ANiveauASSR,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierMEFScolariteActive(uint32_t ANumeroEleve, uint32_t ANumeroMEF) override;
  TRef<IResultat> ModifierMEFScolariteActiveTableau(const std::vector<uint32_t>& ATableauEleves,
                                                    uint32_t ANumeroMEF,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierMEFScolaritePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroMEF) override;
  TRef<IResultat> ModifierMEFScolaritePrecedenteTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroMEF,
      TypeOptionOperationTableau AOption) override;
  void ModifierStatutEleveScolariteActive(uint32_t ANumeroEleve,
                                          uint32_t ANumeroStatutEleve) override;
  TRef<IResultat> ModifierStatutEleveScolariteActiveTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroStatutEleve,
      TypeOptionOperationTableau AOption) override;
  void ModifierStatutEleveScolaritePrecedente(uint32_t ANumeroEleve,
                                              uint32_t ANumeroStatutEleve) override;
  TRef<IResultat> ModifierStatutEleveScolaritePrecedenteTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroStatutEleve,
      TypeOptionOperationTableau AOption) override;
  void ModifierDateDebutScolariteActive(uint32_t ANumeroEleve,
                                        TDateTime ADateDebutScolarite) override;
  TRef<IResultat> ModifierDateDebutScolariteActiveTableau(
      const std::vector<uint32_t>& ATableauEleves, TDateTime ADateDebutScolarite,
      TypeOptionOperationTableau AOption) override;
  void ModifierDateFinScolariteActive(uint32_t ANumeroEleve, TDateTime ADateFinScolarite) override;
  TRef<IResultat> ModifierDateFinScolariteActiveTableau(
      const std::vector<uint32_t>& ATableauEleves, TDateTime ADateFinScolarite,
      TypeOptionOperationTableau AOption) override;
  void ModifierDateDebutScolaritePrecedente(uint32_t ANumeroEleve,
                                            TDateTime ADateDebutScolarite) override;
  TRef<IResultat> ModifierDateDebutScolaritePrecedenteTableau(
      const std::vector<uint32_t>& ATableauEleves, TDateTime ADateDebutScolarite,
      TypeOptionOperationTableau AOption) override;
  void ModifierDateFinScolaritePrecedente(uint32_t ANumeroEleve,
                                          TDateTime ADateFinScolarite) override;
  TRef<IResultat> ModifierDateFinScolaritePrecedenteTableau(
      const std::vector<uint32_t>& ATableauEleves, TDateTime ADateFinScolarite,
      TypeOptionOperationTableau AOption) override;
  void ModifierNomClasseScolaritePrecedente(uint32_t ANumeroEleve,
                                            const std::string& ANomClasse) override;
  TRef<IResultat> ModifierNomClasseScolaritePrecedenteTableau(
      const std::vector<uint32_t>& ATableauEleves, const std::string& ANomClasse,
      TypeOptionOperationTableau AOption) override;
  void ModifierEtablissementAnneePrecedente(uint32_t ANumeroEleve,
                                            uint32_t ANumeroEtablissement) override;
  TRef<IResultat> ModifierEtablissementAnneePrecedenteTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroEtablissement,
      TypeOptionOperationTableau AOption) override;
  void ModifierDernierEtablissement(uint32_t ANumeroEleve, uint32_t ANumeroEtablissement) override;
  TRef<IResultat> ModifierDernierEtablissementTableau(const std::vector<uint32_t>& ATableauEleves,
                                                      uint32_t ANumeroEtablissement,
                                                      TypeOptionOperationTableau AOption) override;
  void ModifierProvenance(uint32_t ANumeroEleve, uint32_t ANumeroProvenance) override;
  TRef<IResultat> ModifierProvenanceTableau(const std::vector<uint32_t>& ATableauEleves,
                                            uint32_t ANumeroProvenance,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierMotifDeSortie(uint32_t ANumeroEleve, uint32_t ANumeroMotifDeSortie) override;
  TRef<IResultat> ModifierMotifDeSortieTableau(const std::vector<uint32_t>& ATableauEleves,
                                               uint32_t ANumeroMotifDeSortie,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) override;
  TRef<IResultat> ModifierCiviliteTableau(const std::vector<uint32_t>& ATableauEleves,
                                          uint32_t ANumeroCivilite,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierDossierMedical(uint32_t ANumeroEleve, uint32_t ANumeroDossierMedical) override;
  void ModifierMutuelle(uint32_t ANumeroEleve, uint32_t ANumeroMutuelle) override;
  TRef<IResultat> ModifierMutuelleTableau(const std::vector<uint32_t>& ATableauEleves,
                                          uint32_t ANumeroMutuelle,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierRaisonNonCotisationMutuelle(uint32_t ANumeroEleve,
                                           uint32_t ANumeroRaisonNonCotisationMutuelle) override;
  TRef<IResultat> ModifierRaisonNonCotisationMutuelleTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroRaisonNonCotisationMutuelle,
      TypeOptionOperationTableau AOption) override;
  void ModifierOptionHistoireDesArts(uint32_t ANumeroEleve, bool AOptionHistoireDesArts) override;
  TRef<IResultat> ModifierOptionHistoireDesArtsTableau(const std::vector<uint32_t>& ATableauEleves,
                                                       bool AOptionHistoireDesArts,
                                                       TypeOptionOperationTableau AOption) override;
  void ModifierNumeroFiliere(uint32_t ANumeroEleve, uint32_t ANumeroFiliere) override;
  TRef<IResultat> ModifierNumeroFiliereTableau(const std::vector<uint32_t>& ATableauEleves,
                                               uint32_t ANumeroFiliere,
                                               TypeOptionOperationTableau AOption) override;

  void ModifierRegimeQuotidien(uint32_t ANumeroEleve, TypeRepasEleve ARegimeQuotidien,
                               uint32_t ANumeroJour,
                               bool ASupprimerPrevisionnelAbsenceRepas) override;
  TRef<IResultat> ModifierRegimeQuotidienTableau(const std::vector<uint32_t>& ATableauEleves,
                                                 TypeRepasEleve ARegimeQuotidien,
                                                 uint32_t ANumeroJour,
                                                 bool ASupprimerPrevisionnelAbsenceRepas,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierRepasDuJour(uint32_t ANumeroEleve, uint32_t ANumeroJour, TypeGenreRepasEleve ARepas,
                           bool APris, bool ASupprimerPrevisionnelAbsenceRepas) override;
  TRef<IResultat> ModifierRepasDuJourTableau(const std::vector<uint32_t>& ATableauEleves,
                                             uint32_t ANumeroJour, TypeGenreRepasEleve ARepas,
                                             bool APris, bool ASupprimerPrevisionnelAbsenceRepas,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierDateEntreeEtablissement(uint32_t ANumeroEleve, TDateTime ADateEntreeEtablissement,
                                       bool ARepercuterAuxRessourcesDeLEleve) override;
  TRef<IResultat> ModifierDateEntreeEtablissementTableau(
      const std::vector<uint32_t>& ATableauEleves, TDateTime ADateEntreeEtablissement,
      bool ARepercuterAuxRessourcesDeLEleve, TypeOptionOperationTableau AOption) override;
  // The memberships follow the entry: the first class reaches back to an earlier entry when
  // asked, and nothing stays before a later one.
  void TtSurEntreeEtablissement(uint32_t ANumeroEleve, TDateTime AAncienneDateEntree,
                                TDateTime ADateEntree,
                                bool ARepercuterAuxRessourcesDeLEleve) override;
  // A new pupil with its web-space and ENT accounts and its exam information; into a class for
  // good, and as a delegate, through the pupils' memberships service.
  void Creer(const std::string& ANom, const std::string& APrenom, TDateTime ADateNaissance,
             uint32_t& ANumeroCree) override;
  void CreerDansClasse(const std::string& ANom, const std::string& APrenom,
                       TDateTime ADateNaissance, uint32_t ANumeroClasse,
                       uint32_t& ANumeroCree) override;
  void CreerDelegue(const std::string& ANom, const std::string& APrenom, TDateTime ADateNaissance,
                    uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
  // A new pupil written from a whole row, with contact details of its own.
  void CreerSurModeleAvecCoordonnees(TypeEleve& AEleve, TypeCoordonnees& ACoordonnees,
                                     uint32_t& ANumeroCree) override;

  // A pupil and everything that belongs to him go, his history kept by a former pupil; all of
  // them at once, delegates kept in their classes when asked.
  void Supprimer(uint32_t ANumeroEleve, bool ASupprimerResponsablesIsoles) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauEleves,
                                   bool ASupprimerResponsablesIsoles,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTous(bool ASupprimerResponsablesIsoles, bool ALaisserDelegues,
                                TypeOptionOperationTableau AOption) override;

  // The whole row, with its accounts kept; identity and civil status. A changed name, first
  // name or birth date looks for a former pupil of that identity.
  void ModifierSurModele(uint32_t ANumeroEleve, TypeEleve& AEleve, bool ATenterDeRestaurer,
                         bool AGererSortieEtablissement, bool AReintegrerEleveDansderniereClasse,
                         bool AGererEntreeEtablissement,
                         bool AReintegrerEleveDansPremiereClasse) override;
  // The same with the contact details rewritten, or made when the pupil has none.
  void ModifierSurModeleAvecCoordonnees(uint32_t ANumeroEleve, TypeEleve& AEleve,
                                        TypeCoordonnees& ACoordonnees, bool ATenterDeRestaurer,
                                        bool AGererSortieEtablissement,
                                        bool AReintegrerEleveDansderniereClasse,
                                        bool AGererEntreeEtablissement,
                                        bool AReintegrerEleveDansPremiereClasse) override;
  void ModifierSurModeleAvecCoordonneesEtAuthentifiants(
      uint32_t ANumeroEleve, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees,
      TypeAuthentifiant& AAuthentifiant, TypeAuthentifiant& AAuthentifiantCAS,
      TypeAuthentifiant& AAuthentifiantENT, bool AActualiserDateAuthentifiant,
      bool ATenterDeRestaurer, bool AGererSortieEtablissement,
      bool AReintegrerEleveDansderniereClasse, bool AGererEntreeEtablissement,
      bool AReintegrerEleveDansPremiereClasse) override;
  void ModifierCoordonnees(uint32_t ANumeroEleve, uint32_t ANumeroCoordonnees,
                           bool AAvecSuppression) override;
  // Contact details, written through the contact service on the pupil's row, made on the
  // first change when the pupil has none.
  void ModifierAdresse1(uint32_t ANumeroEleve, const std::string& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroEleve, const std::string& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroEleve, const std::string& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroEleve, const std::string& AAdresse4) override;
  void ModifierCodePostal(uint32_t ANumeroEleve, const std::string& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) override;
  void ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) override;
  TRef<IResultat> ModifierPaysTableau(const std::vector<uint32_t>& ATableauEleves,
                                      uint32_t ANumeroPays,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierTelephonePortable(uint32_t ANumeroEleve,
                                 const std::string& ATelephonePortable) override;
  void ModifierIndicatifTelephonique(uint32_t ANumeroEleve, const std::string& AIndicatif) override;
  void ModifierSMSAutorise(uint32_t ANumeroEleve, bool ASMSAutorise) override;
  TRef<IResultat> ModifierSMSAutoriseTableau(const std::vector<uint32_t>& ATableauEleves,
                                             bool ASMSAutorise,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierEmailAutorise(uint32_t ANumeroEleve, bool AEmailAutorise) override;
  TRef<IResultat> ModifierEmailAutoriseTableau(const std::vector<uint32_t>& ATableauEleves,
                                               bool AEmailAutorise,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierAccepteCourrier(uint32_t ANumeroEleve, bool AAccepteCourrier) override;
  TRef<IResultat> ModifierAccepteCourrierTableau(const std::vector<uint32_t>& ATableauEleves,
                                                 bool AAccepteCourrier,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierEmail(uint32_t ANumeroEleve, const std::string& AEmail,
                     bool ACorrDefautEmailAutorise) override;
  void ModifierNom(uint32_t ANumeroEleve, const std::string& ANom) override;
  void ModifierPrenom(uint32_t ANumeroEleve, const std::string& APrenom) override;
  void ModifierPrenom2(uint32_t ANumeroEleve, const std::string& APrenom2) override;
  void ModifierPrenom3(uint32_t ANumeroEleve, const std::string& APrenom3) override;
  void ModifierDateNaissance(uint32_t ANumeroEleve, TDateTime ADateNaissance) override;
  void ModifierSexe(uint32_t ANumeroEleve, bool ASexe) override;
  TRef<IResultat> ModifierSexeTableau(const std::vector<uint32_t>& ATableauEleves, bool ASexe,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierPaysNationalite(uint32_t ANumeroEleve, uint32_t ANumeroPaysNat) override;
  TRef<IResultat> ModifierPaysNationaliteTableau(const std::vector<uint32_t>& ATableauEleves,
                                                 uint32_t ANumeroPaysNat,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierPaysNaissance(uint32_t ANumeroEleve, uint32_t ANumeroPays) override;
  TRef<IResultat> ModifierPaysNaissanceTableau(const std::vector<uint32_t>& ATableauEleves,
                                               uint32_t ANumeroPays,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierVilleNaissance(uint32_t ANumeroEleve, uint32_t ANumeroVille) override;
  TRef<IResultat> ModifierVilleNaissanceTableau(const std::vector<uint32_t>& ATableauEleves,
                                                uint32_t ANumeroVille,
                                                TypeOptionOperationTableau AOption) override;
  void ModifierNumeroNational(uint32_t ANumeroEleve, const std::string& ANational) override;
  void ModifierNumeroDansEtablissement(uint32_t ANumeroEleve,
                                       const std::string& ANumeroDansEtablissement) override;
  void ModifierIdentSconet(uint32_t ANumeroEleve, uint32_t AIdentSconet) override;
  void ModifierIdPrv(uint32_t ANumeroEleve, uint32_t AIdPrv) override;
  // An identifier held by one pupil at most; a free one reserved until the national base
  // attributes it.
  void ImposerIdPrv(uint32_t ANumeroEleve, uint32_t AIdPrv) override;
  void ReserverIdPrvSiNonAttribue(uint32_t ANumeroEleve, uint32_t& AIdPrvTrouve) override;
  void ModifierNomDivisionGEP(uint32_t ANumeroEleve, const std::string& ANomDivisionGEP) override;
  TRef<IResultat> ModifierNomDivisionGEPTableau(const std::vector<uint32_t>& ATableauEleves,
                                                const std::string& ANomDivisionGEP,
                                                TypeOptionOperationTableau AOption) override;
  void ModifierEleveGEP(uint32_t ANumeroEleve, uint32_t ANumeroEleveGEP) override;
  TRef<IResultat> ModifierEleveGEPTableau(const std::vector<uint32_t>& ATableauEleves,
                                          uint32_t ANumeroEleveGEP,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierNumeroDefautEtablissementBase(uint32_t ANumeroEleve,
                                             uint32_t ANumeroEtablissementBase) override;
  TRef<IResultat> ModifierDefautEtablissementBaseTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroEtablissementBase,
      TypeOptionOperationTableau AOption) override;
  void ModifierCompagnieAssurance(uint32_t ANumeroEleve,
                                  uint32_t ANumeroCompagnieAssurance) override;
  TRef<IResultat> ModifierCompagnieAssuranceTableau(const std::vector<uint32_t>& ATableauEleves,
                                                    uint32_t ANumeroCompagnieAssurance,
                                                    TypeOptionOperationTableau AOption) override;
  // The pupils of the sources move to the destination one by one; those that moved stay moved
  // when another cannot.
  void TransfererDEtablissementsVersEtablissement(
      uint32_t ANumeroEtablissementDest,
      const std::vector<uint32_t>& ATableauEtablissements) override;

  // Delegate duties. A pupil's council convocations go through the councils' service, which
  // this one cannot reach yet: a pupil that has any refuses the removal whole.
  void ModifierEstDelegue(uint32_t ANumeroEleve, bool AEstDelegue) override;
  TRef<IResultat> ModifierEstDelegueTableau(const std::vector<uint32_t>& ATableauEleves,
                                            bool AEstDelegue,
                                            TypeOptionOperationTableau AOption) override;
  void EnleverContraintesDelegue(uint32_t ANumeroEleve, bool ALaisserDelegueDansAnciensConseils,
                                 TDateTime ADateReference) override;
  void ChangerStatutDelegue(uint32_t ANumeroEleve, bool AEstDelegue,
                            bool ALaisserDelegueDansAnciensConseils,
                            TDateTime ADateReference) override;
  TRef<IResultat> ChangerStatutDelegueTableau(const std::vector<uint32_t>& ATableauEleves,
                                              bool AEstDelegue,
                                              bool ALaisserDelegueDansAnciensConseils,
                                              TDateTime ADateReference,
                                              TypeOptionOperationTableau AOption) override;

  // Each former pupil of the array becomes a pupil again, with his history.
  void ReintegrerLesAnciensEleves(const std::vector<uint32_t>& ATableauElevesHistoriques,
                                  TypeOptionOperationTableau AOption) override;
  // Plain details, the school regime and its weekly meals, the grants, the exam information's
  // head-teacher opinion and regional language.
  void ModifierAppel(uint32_t ANumeroEleve, bool AAppel) override;
  TRef<IResultat> ModifierAppelTableau(const std::vector<uint32_t>& ATableauEleves, bool AAppel,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierNumeroChambre(uint32_t ANumeroEleve, const std::string& ANumeroChambre) override;
  void ModifierDortoir(uint32_t ANumeroEleve, const std::string& ADortoir) override;
  void ModifierIdentifiantSelf(uint32_t ANumeroEleve, const std::string& AIdentifiantSelf) override;
  void ModifierAdhesionTransport(uint32_t ANumeroEleve, bool AAdhesionTransportEleve) override;
  TRef<IResultat> ModifierAdhesionTransportTableau(const std::vector<uint32_t>& ATableauEleves,
                                                   bool AAdhesionTransportEleve,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierPoliceAssurance(uint32_t ANumeroEleve, const std::string& APoliceAssurance) override;
  void ModifierCotisationMutuelle(uint32_t ANumeroEleve, Type3Etats ACotisationMutuelle) override;
  TRef<IResultat> ModifierCotisationMutuelleTableau(const std::vector<uint32_t>& ATableauEleves,
                                                    Type3Etats ACotisationMutuelle,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierRegimeSortie(uint32_t ANumeroEleve, uint32_t ANumeroRegimeSortie) override;
  TRef<IResultat> ModifierRegimeSortieTableau(const std::vector<uint32_t>& ATableauEleves,
                                              uint32_t ANumeroRegimeSortie,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierRencontresSepareesDesResponsables(uint32_t ANumeroEleve,
                                                 bool ARencontresSeparees) override;
  TRef<IResultat> ModifierRencontresSepareesDesResponsablesTableau(
      const std::vector<uint32_t>& ATableauEleves, bool ARencontresSeparees,
      TypeOptionOperationTableau AOption) override;
  void ModifierRegimeHebdomadaire(uint32_t ANumeroEleve, TypeRepasEleve ARegimeQuotidien,
                                  bool ASupprimerPrevisionnelAbsenceRepas) override;
  void ModifierRegimeEleve(uint32_t ANumeroEleve, uint32_t ANumeroRegimeEleve,
                           bool ASupprimerPrevisionnelAbsenceRepas) override;
  TRef<IResultat> ModifierRegimeTableau(const std::vector<uint32_t>& ATableauEleves,
                                        uint32_t ANumeroRegimeEleve,
                                        bool ASupprimerPrevisionnelAbsenceRepas,
                                        TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierRepasMidiTableau(const std::vector<uint32_t>& ATableauEleves,
                                           bool AAjoutDeRepasMidi,
                                           TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierRepasSoirTableau(const std::vector<uint32_t>& ATableauEleves,
                                           bool AAjoutDeRepasSoir,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierNumerosBourses(uint32_t ANumeroEleve,
                              const std::vector<uint32_t>& ATableauBoursesAAjouter,
                              const std::vector<uint32_t>& ATableauBoursesAEnlever) override;
  void ModifierAvisChefDEtablissement(uint32_t ANumeroEleve,
                                      uint32_t ANumeroAvisChefDEtablissement) override;
  TRef<IResultat> ModifierAvisChefDEtablissementTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroAvisChefDEtablissement,
      TypeOptionOperationTableau AOption) override;
  void ModifierEvaluationA2LangueRegionale(uint32_t ANumeroEleve,
                                           uint32_t AEvaluationA2LangueRegionale) override;
  TRef<IResultat> ModifierEvaluationA2LangueRegionaleTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t AEvaluationA2LangueRegionale,
      TypeOptionOperationTableau AOption) override;
  void ModifierOptionLangueRegionaleA2(uint32_t ANumeroEleve,
                                       bool AOptionLangueRegionaleA2) override;
  TRef<IResultat> ModifierOptionLangueRegionaleA2Tableau(
      const std::vector<uint32_t>& ATableauEleves, bool AOptionLangueRegionaleA2,
      TypeOptionOperationTableau AOption) override;

  // Guardians: a guardian whose only pupil this is goes whole when asked; otherwise his link
  // goes, and for a legal one his meetings about the pupil.
  void DetacherDeSesResponsables(uint32_t ANumeroEleve,
                                 bool ASupprimerResponsableSiSansEleve) override;
  void DetacherDuResponsable(uint32_t ANumeroEleve, uint32_t ANumeroResponsable,
                             bool ASupprimerResponsableSiSansEleve) override;
  void DetacherDeSonResponsableLegal(uint32_t ANumeroEleve, uint32_t AIndiceResponsable,
                                     bool ASupprimerResponsableSiSansEleve) override;
  TRef<IResultat> DetacherDeSonResponsableLegalTableau(const std::vector<uint32_t>& ATableauEleves,
                                                       uint32_t AIndiceResponsable,
                                                       bool ASupprimerResponsableSiSansEleve,
                                                       TypeOptionOperationTableau AOption) override;

  // Login accounts, through the accounts' service; logins and passwords stay enciphered.
  void ModifierLogin(uint32_t ANumeroEleve, const TypeLoginChiffre& ALogin) override;
  void ModifierMotDePasse(uint32_t ANumeroEleve, const TypeMotDePasseChiffre& AMotDePasse,
                          bool AMasquerLeMot) override;
  void ModifierLoginENT(uint32_t ANumeroEleve, const TypeLoginChiffre& ALoginENT) override;
  TRef<IResultat> ModifierLoginENTTableau(const std::vector<uint32_t>& ATableauEleves,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierLoginCAS(uint32_t ANumeroEleve, const TypeLoginChiffre& ALoginCAS) override;
  void ModifierAuthentifiantIManuel(uint32_t ANumeroEleve,
                                    const TypeLoginChiffre& ALoginIManuel) override;
  void ModifierAuthentifiantImportENT(uint32_t ANumeroEleve,
                                      TypeAuthentifiant& AAuthentifiantImportENT,
                                      bool AActualiserDate) override;
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroEleve,
                                           TypeGenreAuthentifiant AGenreAuthentifiant) override;
  // Nil whatever the option: a pupil that is not a row is skipped.
  TRef<IResultat> SupprimerLoginCASTableau(const std::vector<uint32_t>& ATableauEleves,
                                           TypeOptionOperationTableau AOption) override;

  // The exam's information row, its classes without an exam and the pupil's meta-subject links
  // follow the exam.
  void ModifierExamenScolaire(uint32_t ANumeroEleve, uint32_t ANumeroExamenScolaire) override;
  TRef<IResultat> ModifierExamenScolaireTableau(const std::vector<uint32_t>& ATableauEleves,
                                                uint32_t ANumeroExamenScolaire,
                                                TypeOptionOperationTableau AOption) override;

  // The exit: what lies after it goes (absences when asked, delegate duties, memberships,
  // meetings), and the memberships reach a later exit when asked.
  void ModifierDateSortieEtablissement(uint32_t ANumeroEleve, TDateTime ADateSortieEtablissement,
                                       bool ARepercuterAuxRessourcesDeLEleve,
                                       bool ASupprimerAbsence) override;
  TRef<IResultat> ModifierDateSortieEtablissementTableau(
      const std::vector<uint32_t>& ATableauEleves, TDateTime ADateSortieEtablissement,
      bool ARepercuterAuxRessourcesDeLEleve, bool ASupprimerAbsence,
      TypeOptionOperationTableau AOption) override;
  void TtSurSortieEtablissement(uint32_t ANumeroEleve, TDateTime AAncienneDateSortie,
                                TDateTime ADateSortie, bool ARepercuterAuxRessourcesDeLEleve,
                                bool ASupprimerAbsence) override;

  void AffecterPhoto(uint32_t ANumeroEleve, TFluxSerialisable* AStream) override;
  void TtSurChangementAnneeScolaire(
      uint32_t ANumeroEleve, bool AConserverLesEleves, bool ATransfererInfosScolariteEleves,
      bool AReinitialiserOptionsEleves, bool AIgnorerElevesSortisDEtablissement,
      bool ASupprimerResponsablesIsoles, TDateTime AAnciennePremiereDate,
      TDateTime AAncienneDerniereDate, TypePartiesAvecDatesDynArray& APartiesEnErreur) override;
  TRef<IResultat> TtTableauSurChangementAnneeScolaire(
      const std::vector<uint32_t>& ATableauEleves, bool AConserverLesEleves,
      bool ATransfererInfosScolariteEleves, bool AReinitialiserOptionsEleves,
      bool AIgnorerElevesSortisDEtablissement, bool ASupprimerResponsablesIsoles,
      TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate,
      TypePartiesAvecDatesDEleveDynArray& AElevesEnErreur,
      TypeOptionOperationTableau AOption) override;
  void SupprimerPhoto(uint32_t ANumeroEleve) override;
  TRef<IResultat> SupprimerPhotoPourTableau(const std::vector<uint32_t>& ATableauEleves,
                                            TypeOptionOperationTableau AOption) override;
  void LirePhoto(uint32_t ANumeroEleve, std::vector<uint8_t>& AStreamPhoto) override;
  void LirePhotos(const std::vector<uint32_t>& ANumerosEleves,
                  std::vector<uint8_t>& AStreamPhotos) override;

  // Row numbers and rows of the interfaces that travel as Idents or as whole rows of the
  // base's stored tables, declared on their descriptions.
  void DeclarerSerialisateurs(IInfoServiceInvocable& AEleve, IInfoServiceInvocable& APhoto) const;

 protected:
  void DeclarerProxies() override;

 public:
  // Today's date for the forecast canteen absences; the clock unless set.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

 private:
  // What the units of the service share: the base's pupils, the certificates of a road-safety
  // level, the accounts' queries, and the refusal of an account change.
  static TXiEleve& Eleves(TBaseXi& ABase);
  static void AppliquerNiveauASSR(TypeEleve& AEleve, TypeNiveauASSR ANiveau);
  static TRequetesAuthentifiantEleve& RequetesComptes(TBaseXi& ABase);
  [[noreturn]] static void LeverModificationImpossible();

  // One day's meals set, then, when asked, the pupil's forecast canteen absences of that
  // weekday that the set no longer covers removed.
  void ModifierRepasJour(uint32_t ANumeroEleve, uint32_t ANumeroJour,
                         const std::function<TypeRepasEleve(TypeRepasEleve)>& ARepas,
                         bool ASupprimerPrevisionnelAbsenceRepas);
  // An entry later than the pupil's first grade or competence evaluation of the year moves back
  // to it; the absent and ungraded marks left before the entry go.
  void AjusterDateEntreeSelonNotes(uint32_t ANumeroEleve, TDateTime& ADate);
  // An exit earlier than the pupil's last grade or competence evaluation of the year moves
  // forward to it; the absent and ungraded marks left after the exit go.
  void AjusterDateSortieSelonNotes(uint32_t ANumeroEleve, TDateTime& ADate);
  // The pupil's absent and ungraded marks dated in [AD1, AD2], through the grades' service.
  void SupprimerNotesSansValeurEntre(uint32_t ANumeroEleve, TDateTime AD1, TDateTime AD2);
  // The pupil's absences, boarding and canteen absences and lateness after the exit day go; one
  // that began before it ends with it.
  void SupprimerAbsencesApresSortie(uint32_t ANumeroEleve, TDateTime ADateSortie);
  // The pupil's absences of every kind not yet settled become settled.
  void ReglerAbsencesDeSortie(uint32_t ANumeroEleve);
  void SupprimerAbsencesRepasPrevues(uint32_t ANumeroEleve, uint32_t ANumeroJour,
                                     TypeRepasEleve ARepas);
  // The pupil's school booklet follows his new track AFiliere: the correspondences of teachings
  // the track lacks go, those of its teachings are made, and each evaluation moves to the item of
  // the same label in the track's matching teaching. Nothing when the track is AAncienne.
  void ReporterLivretScolaireSurFiliere(uint32_t ANumeroEleve, uint32_t AFiliere,
                                        uint32_t AAncienne);
  // The pupil's links to the meta-subjects an exam change removes go; those it adds are made,
  // one per subject, each refusal ignored.
  void ReporterMetaMatieresDExamen(uint32_t ANumeroEleve, uint32_t AAncien, uint32_t ANouveau);
  // AExistante on the pupil's contact row; without one, a new row set by ANouvelle is made and
  // named by the pupil, then, when given, AExistante runs on it too.
  void ModifierCoordonneeEleve(
      uint32_t ANumeroEleve, const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistante,
      const std::function<void(TypeCoordonnees&)>& ANouvelle, bool AAppliquerSurNouvelle = false);
  // The model's contact details on the pupil's contact row, or on a new one when he has none;
  // AEleve names that row.
  void EcrireCoordonneesDuModele(const TypeEleve& AStocke, TypeEleve& AEleve,
                                 TypeCoordonnees& ACoordonnees);
  // An identity field set in one transaction, a former pupil of the new identity looked for
  // before the write.
  void ModifierIdentite(uint32_t ANumeroEleve, const std::function<void(TypeEleve&)>& AChangement);
  // What belongs to the pupil, then his row, accounts and contact details; a delegate's purge
  // (APurge) keeps the row, its classes, accounts, contact details and history.
  void SupprimerDonneesEleve(uint32_t ANumeroEleve, bool ASupprimerResponsablesIsoles, bool APurge);
  // Meal ARepas added to or taken from every day of the week that changes.
  void ModifierRepasDeLaSemaine(uint32_t ANumeroEleve, TypeGenreRepasEleve ARepas, bool AAjout);
  // The guardian's meetings about the pupil: a meeting he alone attends goes, otherwise his
  // invitation.
  void DetacherRencontresDuResponsable(uint32_t ANumeroEleve, uint32_t ANumeroResponsable);
  // A former pupil of that identity gives its history to pupil ANumeroEleve and goes.
  void RestaurerHistoriqueEleve(uint32_t ANumeroEleve, const std::string& ANom,
                                TDateTime ADateNaissance, const std::string& APrenom);
  // A new initial account of the kind, its number stored in the row (not written); none for
  // CAS, whose number becomes 0.
  void CreerAuthentifiantInitial(TypeEleve& AEleve, TypeGenreAuthentifiant AGenre);
  // The account of the kind that the row names; "Modification impossible" when it is no row.
  uint32_t CompteExistant(const TypeEleve& AEleve, TypeGenreAuthentifiant AGenre);
  // The CAS or textbook login set on the pupil's account of that kind, made when it has none.
  void ModifierLoginDeGenre(uint32_t ANumeroEleve, TypeGenreAuthentifiant AGenre,
                            const TypeLoginChiffre& ALogin);

  std::function<TDateTime()> FMaintenant;
};

// The parameters of the pupils' service that carry row numbers: method, parameter path and
// table name, in method order.
struct TParametreNumeroEleve {
  std::string_view Methode;
  std::string Parametre;
  std::string_view Table;
};
std::vector<TParametreNumeroEleve> NumerosArticlesServiceEleve();

}  // namespace calvane
