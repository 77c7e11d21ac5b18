/*
 * Answers what is needed to set up a user's space: which tabs are allowed, whether a pupil has
 * skills to show, and which meeting sessions are published. It adapts simple numbers to the web
 * rights and list helpers, which it creates and owns for one base. A factory registered with
 * TRequetesEspacesBase creates these objects on demand.
 */
#include "web/droits/DroitsMiseEnPlaceEspaceHttp.h"

#include "platform/xml/DocumentXml.h"
#include "schooldata/base/BaseXiMrv.h"
#include "sessions/authentification/RequetesEspacesBase.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/droits/DonneesDroitsHttpBase.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/listes/UtilitaireHttpListeDEleve.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

// Later initialisers dereference FXmlDonnee, FDonnees and FDivers. C++ initialises members in the
// order the class declares them, so these must stay declared before their users.
TDroitsMiseEnPlaceEspaceHttp::TDroitsMiseEnPlaceEspaceHttp(TBaseXiMrv& ABaseXi)
    : FXmlDonnee(std::make_unique<TXmlDonnee>(ABaseXi)),
      FDonnees(std::make_unique<TDonneesDroitsHttpBase>(ABaseXi)),
      FDroits(Creer<TUtilitaireHttpDroits>(ABaseXi, *FXmlDonnee, *FDonnees)),
      FDivers(Creer<TUtilitaireDivers>(ABaseXi, *FXmlDonnee)),
      FListeDEleve(Creer<TUtilitaireHttpListeDEleve>(ABaseXi, *FDivers, *FXmlDonnee)) {}

TDroitsMiseEnPlaceEspaceHttp::~TDroitsMiseEnPlaceEspaceHttp() = default;

bool TDroitsMiseEnPlaceEspaceHttp::ProfesseurADroitOnglet(uint32_t AProfesseur, uint8_t AOnglet) {
  return FDroits->OngletAutoriseProfesseur(AProfesseur,
                                           static_cast<TypeGenreOngletInternet>(AOnglet));
}

bool TDroitsMiseEnPlaceEspaceHttp::PersonnelADroitOnglet(uint32_t APersonnel, uint8_t AOnglet) {
  return FDroits->OngletAutorisePersonnel(APersonnel,
                                          static_cast<TypeGenreOngletInternet>(AOnglet));
}

// The answer is the result of the writing helper itself, so this test and the real page follow the
// same rule.
bool TDroitsMiseEnPlaceEspaceHttp::EleveAvecCompetences(uint32_t AEleve) {
  // The pillars are written into a scratch element, which is dropped.
  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("Competences");
  return FListeDEleve->AjouterPiliersDEleve(AEleve, racine,
                                            TypeGenreOngletInternet::Onglet_Competences_Releve);
}

// Keeps the order of the numbers received and drops none: a session with neither publication is
// still listed, with both flags false.
std::vector<TypeSessionRencontreMiseEnPlace> TDroitsMiseEnPlaceEspaceHttp::DecrireSessions(
    const std::vector<uint32_t>& ASessions) const {
  std::vector<TypeSessionRencontreMiseEnPlace> sessions;
  for (uint32_t session : ASessions)
    sessions.push_back({session, FDroits->EstPublicationDesiderata(session),
                        FDroits->EstPublicationPlanning(session)});
  return sessions;
}

std::vector<TypeSessionRencontreMiseEnPlace>
TDroitsMiseEnPlaceEspaceHttp::SessionsRencontresProfesseur(uint32_t AProfesseur) {
  return DecrireSessions(FDonnees->SessionsRencontresProfesseur(AProfesseur));
}

std::vector<TypeSessionRencontreMiseEnPlace> TDroitsMiseEnPlaceEspaceHttp::SessionsRencontresEleve(
    uint32_t AEleve) {
  return DecrireSessions(FDonnees->SessionsRencontresEleve(AEleve));
}

void EnregistrerDroitsMiseEnPlaceEspace() {
  TRequetesEspacesBase::EnregistrerFabriqueDroits(
      [](TBaseXi& ABase) -> std::unique_ptr<IDroitsMiseEnPlaceEspace> {
        // A base of another type gets no rights object, so the caller of the factory must accept
        // null.
        auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
        if (!base) return nullptr;
        return std::make_unique<TDroitsMiseEnPlaceEspaceHttp>(*base);
      });
}

}  // namespace calvane
