#include "tools/serveurdonnees/BaseDemoEssai.h"

#include "foundation/serialisation/Flux.h"
#include "foundation/stockage/RuzBaseEcriture.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"
#include "sessions/espaces/TypeGenreOngletInternet.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/tables/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

TypeVersion VersionBaseDemo() {
  return CreerInformationApplicationServeurHttp(TypeVersion{})->Version();
}

std::vector<uint8_t> ImageBaseDemo() {
  EnregistrerDonneesScolaires();
  EnregistrerStockageScolaire();
  const TypeVersion version = VersionBaseDemo();
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  base->ReinitialiserParametres();
  TRef<TRuzBaseMrv> image = Creer<TRuzBaseMrv>(*base, 0, Creer<TListeRuzFormatterClassMrv>(),
                                               version, InstanciateursTablesMrv());
  image->InstancierPourVersion(version, false);

  auto& publication = TableDeBase<TXiPublicationSurInternet>(*base);
  auto noeud = [&](uint32_t APere, const char* ANom, uint32_t AIndice) {
    TypePublicationSurInternet ligne;
    ligne.IdentPere = APere;
    ligne.Nom = ANom;
    ligne.Indice = AIndice;
    ligne.Publie = true;
    return publication.Donnees(publication.Creer(ligne)).Ident;
  };
  const uint32_t ongletsEleves = noeud(noeud(0, "Espace", Espace_Eleve), "Onglet", 0);
  const uint32_t ongletsParents = noeud(noeud(0, "Espace", Espace_Parent), "Onglet", 0);
  for (const uint32_t onglets : {ongletsEleves, ongletsParents})
    for (const TypeGenreOngletInternet onglet :
         {TypeGenreOngletInternet::Onglet_Absences, TypeGenreOngletInternet::Onglet_Compte})
      noeud(onglets, "Onglet", static_cast<uint32_t>(onglet));

  auto& comptes = TableDeBase<TXiAuthentifiant>(*base);
  auto creerCompte = [&comptes](TypeGenreConnexion AGenre, const char* ALogin,
                                const char* AMotDePasse) {
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.GenreConnexion = AGenre;
    compte.Login.Creer(ALogin);
    compte.Login.FModeComparaison = 3;
    compte.MotDePasse.Creer(AMotDePasse);
    return comptes.Creer(compte);
  };
  auto& regimes = TableDeBase<TXiRegimeSortie>(*base);
  if (regimes.RegimeSortieVide == 0)
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
  auto& eleves = TableDeBase<TXiEleve>(*base);
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Nom = "PETIT";
  eleve.Prenom = "Léa";
  eleve.NumeroAuthentifiant = eleve.NumeroAuthentifiantENT =
      creerCompte(GConnex_Eleves, "lea.petit", "Demo1");
  const uint32_t lea = eleves.Creer(eleve);
  auto& responsables = TableDeBase<TXiResponsable>(*base);
  TypeResponsable responsable = responsables.NouvelArticle();
  responsable.Nom = "PETIT";
  responsable.Prenoms = "Paul";
  responsable.NumeroAuthentifiant = responsable.NumeroAuthentifiantENT =
      creerCompte(GConnex_Resp, "paul.petit", "Demo2");
  TypeRelationEleveResponsable relation;
  relation.NumeroEleve = lea;
  relation.NumeroResponsable = responsables.Creer(responsable);
  relation.AccesEspaceParents = true;
  TableDeBase<TXiRelationEleveResponsable>(*base).Creer(relation);

  TMemoryStream flux;
  EcrireImageBase(*image, flux);
  const std::string_view octets = flux.Octets();
  std::vector<uint8_t> resultat(octets.begin(), octets.end());
  image.Reset();
  return resultat;
}

}  // namespace calvane
