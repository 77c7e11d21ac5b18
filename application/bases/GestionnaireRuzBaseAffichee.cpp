/*
 * Closes the base that a list displays and leaves the list displaying none, even when the closing
 * is refused. FermerBaseAffichee looks up the registered instantiator, which builds a manager for
 * that single call. Instancier passes the new manager through Completer, where a kind of program
 * plugs in its closing service; the server's agrees at once and removes the base from the list.
 * The instantiator and its managers share the list, but each manager owns its closing service.
 */
#include "application/bases/GestionnaireRuzBaseAffichee.h"

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

namespace {

// A server has no user to ask whether its base may go.
class TAuxGestionFermetureBaseClient : public IGestionFermetureBase {
 public:
  bool PeutFermerBase() override { return true; }
  bool FermerImage(IListeRuzBases& AListe, int32_t ARang, bool) override {
    AListe.SupprimerBase(ARang);
    return true;
  }
};

}  // namespace

TGestionnaireRuzBaseAffichee::TGestionnaireRuzBaseAffichee(
    TRef<IListeRuzBases> AListeRuzBases, TRef<IIHMGestionFichier> AIHMGestionFichier)
    : FListeRuzBases(std::move(AListeRuzBases)),
      FIHMGestionFichier(std::move(AIHMGestionFichier)) {}

void TGestionnaireRuzBaseAffichee::SetGestionFermetureBase(
    std::unique_ptr<IGestionFermetureBase> AGestion) {
  FGestionFermetureBase = std::move(AGestion);
}

bool TGestionnaireRuzBaseAffichee::FermerBaseElementaire(
    bool AEcrireParametresUtilisateurSiNecessaire) {
  if (!FListeRuzBases) return true;
  const int32_t rang = FListeRuzBases->GetRangBaseAffichee();
  // Rank 0 is a real base; only a negative rank means that none is displayed.
  if (rang < 0) return true;
  bool fermee = false;
  // The order matters: the service is asked only about an open base, and nothing is removed unless
  // it agrees. Without a service the result stays false.
  if (FListeRuzBases->EstOuverte(rang) && FGestionFermetureBase &&
      FGestionFermetureBase->PeutFermerBase())
    fermee = FGestionFermetureBase->FermerImage(*FListeRuzBases, rang,
                                                AEcrireParametresUtilisateurSiNecessaire);
  // Reached on refusal too: if rank 2 is refused, the answer is false and the base is no longer
  // displayed, though nothing here removed it.
  FListeRuzBases->SetRangBaseAffichee(-1);
  return fermee;
}

TInstanciateurGestionRuzBaseAffichee::TInstanciateurGestionRuzBaseAffichee(
    TRef<IIHMGestionFichier> AIHM, TRef<IListeRuzBases> AListeRuzBases)
    : FIHM(std::move(AIHM)), FListeRuzBases(std::move(AListeRuzBases)) {}

std::unique_ptr<TGestionnaireRuzBaseAffichee> TInstanciateurGestionRuzBaseAffichee::Instancier(
    const TRef<IIHMGestionFichier>& AIHM) {
  const TRef<IIHMGestionFichier> ihm = AIHM ? AIHM : FIHM;
  auto gestionnaire = std::make_unique<TGestionnaireRuzBaseAffichee>(FListeRuzBases, ihm);
  // Without a list no closing service is plugged in, and the manager's closing then answers true
  // at once.
  if (FListeRuzBases) Completer(ihm.get(), *FListeRuzBases, *gestionnaire);
  return gestionnaire;
}

void TInstanciateurGestionRuzBaseAffichee::Completer(IIHMGestionFichier*, IListeRuzBases&,
                                                     TGestionnaireRuzBaseAffichee&) {}

void TInstanciateurGestionRuzBaseAfficheeServeurSecondaire::Completer(
    IIHMGestionFichier*, IListeRuzBases&, TGestionnaireRuzBaseAffichee& AGestionnaire) {
  AGestionnaire.SetGestionFermetureBase(std::make_unique<TAuxGestionFermetureBaseClient>());
}

bool FermerBaseAffichee(bool AEcrireParametresUtilisateurSiNecessaire,
                        const TRef<IIHMGestionFichier>& AIHM) {
  const TRef<IInstanciateurGestionRuzBaseAffichee> instanciateur =
      TSingletonDictionnaireExtensions::Extension<IInstanciateurGestionRuzBaseAffichee>();
  if (!instanciateur) return false;
  return instanciateur->Instancier(AIHM)->FermerBaseElementaire(
      AEcrireParametresUtilisateurSiNecessaire);
}

}  // namespace calvane
