/*
 * Builds a users base together with its stored image and wires into the image the managers that
 * supply its initial rows. The managers share one state object, filled here from the
 * instantiator's settings. The image class refuses content of another product before the inherited
 * checks run.
 */
#include "application/utilisateurs/InstanciateurBaseUTIMRVClient.h"

#include "application/utilisateurs/GestionnairesArticlesInitiauxMRV.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource KRessourceMauvaisProduitUTI{
    "InstanciateurBaseUTIMRVClient_SMauvaisProduit", 72510,
    "Fichier profils avec mauvais nom de produit"};

// The server's users-base image: a file or stream whose format is not the users base's is
// refused.
class TRuzBaseUTIMRVClient : public TRuzBaseUTI {
  CALVANE_CLASSE(TRuzBaseUTIMRVClient, TRuzBaseUTI)

 public:
  using TRuzBaseUTI::TRuzBaseUTI;

 protected:
  int32_t AccepterFichier(int32_t ACode, std::string& AErreur, uint8_t AProduit,
                          const TypeVersion& AVersion) override {
    if (AProduit != PQS_BASEUTILISATEUR) {
      AErreur = ChaineRessource(KRessourceMauvaisProduitUTI);
      // The negative code goes back with the error text, and the inherited acceptance is not
      // consulted.
      return -1;
    }
    return TRuzBaseUTI::AccepterFichier(ACode, AErreur, AProduit, AVersion);
  }
};

}  // namespace

void EnregistrerInstanciateurBaseUTIMRVClient() {
  static constexpr TChaineRessource kChaines[] = {KRessourceMauvaisProduitUTI};
  DeclarerChainesRessources(kChaines);
}

TInstanciateurBaseUTIMRVClient::TInstanciateurBaseUTIMRVClient(
    TRef<IInfosServeurConnecte> AInfosServeur, TRef<IListeRuzFormatterClass> AFormats,
    TRef<ICreationArticlesBaseUtilisateurs> ACreation,
    TGestionnaireInvocateursMultiples* AInvocateursApplication, uint8_t AAvecGroupesParDefaut)
    : FInfosServeur(std::move(AInfosServeur)),
      FFormats(std::move(AFormats)),
      FCreation(std::move(ACreation)),
      FInvocateursApplication(AInvocateursApplication),
      FAvecGroupesParDefaut(AAvecGroupesParDefaut) {}

void TInstanciateurBaseUTIMRVClient::CreerBaseUtilisateurs(std::unique_ptr<TBaseXiUTI>& ABase,
                                                           std::unique_ptr<TRuzBaseUTI>& AImage) {
  auto base = CreerBaseXi<TBaseXiUTI>(FAvecGroupesParDefaut);
  base->ServeursDonnees->ModeMonoServeur = true;
  std::unique_ptr<TRuzBaseUTI> image = CreerPossede<TRuzBaseUTIMRVClient>(*base, 0, FFormats);
  image->DefinirProduit(PQS_CALVANE, 0, 0);
  if (FInvocateursApplication) image->SetInvocateursApplication(FInvocateursApplication);
  image->SetInstanciateur(TRef<TCustomInstanciateurBase>(this));

  auto etat = std::make_shared<TArticlesInitiauxUTI>();
  // A plain pointer, not ownership: moving the unique_ptr below does not move the base itself, but
  // the managers must not be used once the base is destroyed.
  etat->Base = base.get();
  // Taken at this moment, so a later SetCreation affects only bases built afterwards.
  etat->Creation = FCreation;
  // Tests the bit of value 2: an answer of 2 or 3 asks for the school-life rows, 1 does not, and
  // neither does missing server information.
  etat->AvecArticlesScolaires = FInfosServeur && (FInfosServeur->ReponseGenre(0) & 2u) != 0;
  image->SetGestionnairesArticlesInitiaux(
      Creer<TGestionnaireServeursDonneesInitiauxMonoServeur>(etat), nullptr,
      Creer<TGestionnaireUtilisateursInitiauxMRV>(etat),
      Creer<TGestionnaireGroupesUtilisateursInitiauxMRV>(etat),
      Creer<TGestionnaireAffectationsUtilisateursInitiauxMRV>(etat));
  // The results are handed over last, so an exception earlier leaves the caller's base and image
  // unchanged.
  ABase = std::move(base);
  AImage = std::move(image);
}

}  // namespace calvane
