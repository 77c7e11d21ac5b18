#include "web/comptes/RequeteHttpCompteGadgets.h"

#include "http/cryptage/HttpCryptage.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitairesXiMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpCompteGadgets::Traiter(TParametresHttpConsultation& AParametres) {
  boost::json::object& reponse = AParametres.FJSONReponse;
  TXmlUtilitaireProduit::CreerString(reponse, "TexteIntroductif",
                                     "Trelvix propose un gadget Windows permettant d'accéder à "
                                     "tout moment et rapidement aux devoirs donnés par les "
                                     "enseignants");
  TXmlUtilitaireProduit::CreerString(
      reponse, "TexteDetail",
      "Il est recommandé de télécharger vos gadgets depuis le poste sur lequel ils seront "
      "installés.");
  auto& eleves = TableDeBase<TXiEleve>(FUtilitaires.BaseXi());
  const uint32_t eleve = AParametres.FParametresSession.FNumeroUtilisateur;
  if (!eleves.ArticleExiste(eleve)) return;
  const TypeEleve& ligne = eleves.Donnees(eleve);
  TXmlUtilitaireProduit::CreerString(
      reponse, "RessourcePourUrl",
      THttpCryptage::EncrypterParametreGadget(eleves.IdentDeNumero(eleve)));
  boost::json::object gadget;
  gadget["L"] =
      "CahierDeTexte_" + NomEtPrenomXmlUtilitaire(ligne.Nom, ligne.Prenom, false) + ".gadget";
  TXmlUtilitaireProduit::CreerString(gadget, "LibelleLien",
                                     "Télécharger et installer le gadget Cahier de textes");
  reponse["Gadget"] = std::move(gadget);
}

}  // namespace calvane
