#include "web/droits/DroitsMiseEnPlaceEspaceHttp.h"

#include "platform/xml/DocumentXml.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "sessions/authentification/RequetesEspacesBase.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/droits/I_DonneesDroitsHttp.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/listes/UtilitaireHttpListeDEleve.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

// What the tab rights read beyond the profiles, from the loaded base. The meeting sessions and
// the precision rights are not read here: the meeting tabs stay closed to teachers, which is
// the cautious answer.
class TDonneesDroitsMiseEnPlaceEspace : public IDonneesDroitsHttp {
 public:
  explicit TDonneesDroitsMiseEnPlaceEspace(TBaseXiMrv& ABaseXi) : FBaseXi(ABaseXi) {}

  bool PrecisionDroitExiste(TypeGenrePrecisionDroit, uint32_t, TypeGenrePrecisionDroitSur,
                            uint32_t) override {
    return false;
  }
  bool SessionRencontre(uint32_t, TypeSessionRencontreDroits&) override { return false; }
  std::vector<uint32_t> SessionsRencontresProfesseur(uint32_t) override { return {}; }
  std::vector<uint32_t> SessionsRencontresEleve(uint32_t) override { return {}; }
  std::vector<uint32_t> ElevesDuResponsable(uint32_t AResponsable) override {
    return Creer<TRequetesEspacesBase>(FBaseXi)->ElevesDeResponsable(AResponsable);
  }
  bool EstProfesseurPrincipal(uint32_t AProfesseur) override {
    auto* relations = dynamic_cast<TXiRelationClassePP*>(
        FBaseXi.GetTableFromType(TXiRelationClassePP::ClasseStatique()));
    return relations && relations->EstProfesseurPrincipalDUneClasse(AProfesseur);
  }
  // The web server's own mode.
  int32_t ModeConnexionApplication() override { return 4; }

 private:
  TBaseXiMrv& FBaseXi;
};

}  // namespace

TDroitsMiseEnPlaceEspaceHttp::TDroitsMiseEnPlaceEspaceHttp(TBaseXiMrv& ABaseXi)
    : FXmlDonnee(std::make_unique<TXmlDonnee>(ABaseXi)),
      FDonnees(std::make_unique<TDonneesDroitsMiseEnPlaceEspace>(ABaseXi)),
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

bool TDroitsMiseEnPlaceEspaceHttp::EleveAvecCompetences(uint32_t AEleve) {
  // The pillars are written into a scratch element, which is dropped.
  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("Competences");
  return FListeDEleve->AjouterPiliersDEleve(AEleve, racine,
                                            TypeGenreOngletInternet::Onglet_Competences_Releve);
}

void EnregistrerDroitsMiseEnPlaceEspace() {
  TRequetesEspacesBase::EnregistrerFabriqueDroits(
      [](TBaseXi& ABase) -> std::unique_ptr<IDroitsMiseEnPlaceEspace> {
        auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
        if (!base) return nullptr;
        return std::make_unique<TDroitsMiseEnPlaceEspaceHttp>(*base);
      });
}

}  // namespace calvane
