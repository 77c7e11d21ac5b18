/*
 * Publishes the live changes of a table to the subscribers of the in-memory base and turns
 * exceptions met while applying a command into errors. The base class calls the two hooks around
 * its writes; they do nothing while no in-memory base is attached.
 */
#include "foundation/basestockee/RuzXiTrans.h"

#include <any>

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/basestockee/RuzBaseTrans.h"

namespace calvane {

// The detached state is read once, here; a later change of it does not alter whether this table is
// a delegate.
TRuzXiTrans::TRuzXiTrans(TRuzBaseTrans& ABase, std::string ANom, std::vector<uint8_t> AVersion,
                         TXiClientServeur_* AXi)
    : TRuzXiClientServeur_(std::move(ANom), std::move(AVersion), AXi,
                           ABase.Etat(TRuzBase::kEtatCopieDetachee)),
      FRuzBase(ABase) {}

void TRuzXiTrans::AvantModification(uint8_t AModification, uint32_t ANumero, const void* AArticle) {
  TBaseXi* base = FRuzBase.GetBaseXi();
  if (!base || AModification > kSuppression) return;
  // Indexed by the kind of modification, so the order must stay creation, modification, deletion.
  static constexpr TypeOperation kOperations[] = {cNotifAvantCreation, cNotifAvantModification,
                                                  cNotifAvantSuppression};
  std::any article = AArticle;
  base->Publisher().NotifierTable(GetXi(), kOperations[AModification], article, ANumero);
}

void TRuzXiTrans::ApresModification(uint8_t AModification, uint32_t ANumero) {
  TBaseXi* base = FRuzBase.GetBaseXi();
  if (!base || AModification > kSuppression) return;
  static constexpr TypeOperation kOperations[] = {cNotifApresCreation, cNotifApresModification,
                                                  cNotifApresSuppression};
  std::any article;
  // Supprimer passes the old number, but subscribers get 0 since it designates nothing any more.
  base->Publisher().NotifierTable(GetXi(), kOperations[AModification], article,
                                  AModification == kSuppression ? 0 : ANumero);
}

void TRuzXiTrans::TraiterCommande(TCommandeModification& ACommande, TRef<IErreur>& AErreur) {
  if (FRuzBase.EnTransaction() && OptionsLibrairies().netbase.boitechecktransactionclient)
    FRuzBase.Avertir(
        "un traitement sous transaction sur le client ne doit pas laisser passer les messages "
        "Windows");
  try {
    TRuzXiClientServeur_::TraiterCommande(ACommande, AErreur);
  } catch (const Exception& e) {
    // The exception's message replaces whatever AErreur held.
    AErreur = ::calvane::Creer<TErreur>(std::string(e.what()));
  }
}

}  // namespace calvane
