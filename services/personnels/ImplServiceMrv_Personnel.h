#pragma once

// The staff members of a school base: creation with the default accounts, the take-over of a
// staff-history row of the same names and the links to every class; identity, function,
// rights and contact setters; council presidency; deletion with the convocations, council
// unavailabilities, resource links, contact row and accounts, the older assessment data handed
// to a new staff-history row; the whole-row change, the logins, passwords and whole accounts and
// the contact row through the accounts' and contacts' services; the photos, kept as external
// files, read and taken off (a new photo is never sent to the server: it refuses). Main thread
// only.

#include <functional>

#include "services/personnels/ServiceMrv_Personnel.h"
#include "services/responsables/ComptesServicePersonne.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServicePersonnel : public TServiceMorvex,
                          public TServicePersonnelNonApplicable,
                          public virtual IServicePhotoPersonnel {
  CALVANE_CLASSE(TServicePersonnel, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePersonnel, IServicePhotoPersonnel)

 public:
  using TServiceMorvex::TServiceMorvex;

  TRef<IResultat> Creer(const std::string& ANom, const std::string& APrenom,
                        uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerPresident(const std::string& ANom, const std::string& APrenom,
                                 uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerEntierement(TypeOrigineCreationPersonnel AOrigineCreation,
                                   const std::string& ANom, const std::string& APrenom,
                                   uint32_t ANumeroCivilite, uint32_t ANumeroFonction,
                                   uint32_t ANumeroAuthentifiant, uint32_t ANumeroAuthentifiantCAS,
                                   uint32_t ANumeroCoordonnees, uint32_t ANumeroAutorisation,
                                   bool AAutoriseSanction, bool APresidentConseil,
                                   bool ADestinataireInfosGenerales, bool ADestinataireInfosParent,
                                   uint32_t& ANumeroCree) override;
#define CALVANE_PP_SETTER(Nom, Type, Parametre) \
  void Nom(uint32_t ANumeroPersonnel, Type Parametre) override;
#define CALVANE_PP_SETTER_TABLEAU(Nom, Type, Parametre)                                        \
  CALVANE_PP_SETTER(Nom, Type, Parametre)                                                      \
  TRef<IResultat> Nom##Tableau(const std::vector<uint32_t>& ATableauPersonnel, Type Parametre, \
                               TypeOptionOperationTableau AOption) override;
  CALVANE_PP_SETTER_TABLEAU(ModifierCivilite, uint32_t, ANumeroCivilite)
  CALVANE_PP_SETTER(ModifierNom, const std::string&, ANom)
  CALVANE_PP_SETTER(ModifierPrenom, const std::string&, APrenom)
  CALVANE_PP_SETTER_TABLEAU(ModifierFonction, uint32_t, ANumeroFonction)
  CALVANE_PP_SETTER_TABLEAU(ModifierAutorisation, uint32_t, ANumeroAutorisation)
  CALVANE_PP_SETTER_TABLEAU(ModifierAutoriseSanction, bool, AAutoriseSanction)
  CALVANE_PP_SETTER(ModifierPresidentConseil, bool, APresidentConseil)
  CALVANE_PP_SETTER_TABLEAU(ModifierDestinataireInfosGenerales, bool, ADestinataireInfosGenerales)
  CALVANE_PP_SETTER_TABLEAU(ModifierDestinataireInfosParent, bool, ADestinataireInfosParent)
  CALVANE_PP_SETTER_TABLEAU(ModifierAvecSMS, bool, AAvecSMS)
  CALVANE_PP_SETTER_TABLEAU(ModifierAccepteEmail, bool, AAccepteEmail)
  CALVANE_PP_SETTER_TABLEAU(ModifierAccepteCourrier, bool, AAccepteCourrier)
  CALVANE_PP_SETTER(ModifierPays, uint32_t, ANumeroPays)
  CALVANE_PP_SETTER(ModifierTelephonePortable, const std::string&, ATelephonePortable)
  CALVANE_PP_SETTER(ModifierIndicatif, const std::string&, AAIndicatif)
  CALVANE_PP_SETTER(ModifierLienUtilisateur, uint32_t, ANumeroUtilisateur)
#undef CALVANE_PP_SETTER_TABLEAU
#undef CALVANE_PP_SETTER
  TRef<IResultat> ModifierSurModele(uint32_t ANumeroPersonnel, TypePersonnel& APersonnel) override;
  void ModifierCoordonnees(uint32_t ANumeroPersonnel, TypeCoordonnees& ACoordonnees) override;
  void ModifierReferenceCoordonnees(uint32_t ANumeroPersonnel, uint32_t ANumeroCoordonnees,
                                    bool AAvecSuppression) override;
  void ModifierAuthentifiant(uint32_t ANumeroPersonnel, TypeAuthentifiant& AAuthentifiant,
                             bool AActualiserDate) override;
  void ModifierAuthentifiantImportENT(uint32_t ANumeroPersonnel,
                                      TypeAuthentifiant& AAuthentifiantImportENT,
                                      bool AActualiserDate) override;
  void ModifierLoginInternet(uint32_t ANumeroPersonnel, const TypeLoginChiffre& ALogin) override;
  void ModifierMotDePasseInternet(uint32_t ANumeroPersonnel,
                                  const TypeMotDePasseChiffre& AMotDePasseInternet,
                                  bool AMasquerLeMot) override;
  void ModifierAuthentifiantCAS(uint32_t ANumeroPersonnel, TypeAuthentifiant& AAuthentifiantCAS,
                                bool AActualiserDate) override;
  void ModifierLoginENT(uint32_t ANumeroPersonnel, const TypeLoginChiffre& ALoginENT) override;
  void ModifierLoginCAS(uint32_t ANumeroPersonnel, const TypeLoginChiffre& ALoginCAS) override;
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroPersonnel,
                                           TypeGenreAuthentifiant AGenreAuthentifiant) override;
  TRef<IResultat> ModifierLoginENTTableau(const std::vector<uint32_t>& ATableauPersonnel,
                                          TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierLoginSelonModeTableau(const std::vector<uint32_t>& ATableauPersonnel,
                                                TypeModeCalculLogin AMode,
                                                TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AffecterMotDePasseAleatoireTableau(const std::vector<uint32_t>& ATableauPersonnel,
                                                     TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierPaysTableau(const std::vector<uint32_t>& ATableauPersonnels,
                                      uint32_t ANumeroPays,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierEmail(uint32_t ANumeroPersonnel, const std::string& AEmail,
                     bool ACorrDefautEmailAutorise) override;
  void RemplacerPresidentDuConseilDeClassePar(uint32_t ANumeroConseil,
                                              uint32_t ANumeroPresident) override;
  void EnleverPresidentDuConseilDeClasse(uint32_t ANumeroConseil,
                                         uint32_t ANumeroPresident) override;
  void Supprimer(uint32_t ANumeroPersonnel) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPersonnels,
                                   TypeOptionOperationTableau AOption) override;
  void AffecterPhoto(uint32_t ANumeroPersonnel, TFluxSerialisable* AStream) override;
  void SupprimerPhoto(uint32_t ANumeroPersonnel) override;
  TRef<IResultat> SupprimerPhotoPourTableau(const std::vector<uint32_t>& ATableauPersonnels,
                                            TypeOptionOperationTableau AOption) override;
  void LirePhoto(uint32_t ANumeroPersonnel, std::vector<uint8_t>& AStreamPhoto) override;
  void LirePhotos(const std::vector<uint32_t>& ANumerosPersonnels,
                  std::vector<uint8_t>& AStreamPhotos) override;

 protected:
  void DeclarerProxies() override;

 private:
  TRef<IResultat> CreerPersonnel(TypePersonnel& APersonnel, uint32_t& ANumeroCree);
  void CreerComptesManquants(TypePersonnel& APersonnel);
  void ReprendreHistorique(uint32_t APersonnel, const TypePersonnel& ALigne);
  void ModifierCoordonneesDe(uint32_t ANumeroPersonnel,
                             const std::function<void(TypeCoordonnees&)>& AChangement);
  // The mobile number's change: on the contact row through the contacts' service, else on a
  // new row holding only it.
  void ModifierPortableDe(uint32_t ANumeroPersonnel,
                          const std::function<void(TypeTelephonePortable&)>& AChangement);
  void ConserverAuteurDesEvaluations(uint32_t APersonnel, const TypePersonnel& ALigne);
  // The school-life rows he followed, supervised or asked for forget him; the quizzes he wrote
  // or owns go.
  void DetacherCeQuIlASuivi(uint32_t APersonnel);
  using TComptes =
      TComptesServicePersonne<TRequetesAuthentifiantPersonnel, TXiPersonnel, TypePersonnel>;
  TComptes Comptes();
};

}  // namespace calvane
