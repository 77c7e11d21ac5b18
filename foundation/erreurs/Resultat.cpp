/*
 * Keeps a tree of results and wraps it in exceptions. A TResultat owns counted references to its
 * direct sub-results, writes them recursively and flattens them on request. CreerException hands
 * the result to an EResultat, which takes its message from it and keeps it alive while the
 * exception travels.
 */
#include "foundation/erreurs/Resultat.h"

namespace calvane {

void TResultat::Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) {
  // The count goes first because the reader needs it to know how many objects follow.
  AFormateur.EcrireLongInt(NombreResultats());
  for (const TRef<IResultat>& r : FResultats) AFormateur.EcrireObjet(r.get(), AFormat);
}

void TResultat::Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) {
  int32_t nombre = 0;
  // The count comes from the stream, so it is checked against the bytes left before the loop: with
  // 40 bytes left, a count of 11 raises EReadError.
  AFormateur.LireLongInt(nombre);
  // Each object takes at least the length of its name.
  if (nombre > AFormateur.GetFlux()->Restant() / 4) throw EReadError("Erreur de lecture du flux");
  for (int32_t i = 0; i < nombre; ++i) {
    TRef<IInterface> objet = LireObjetCompte(AFormateur, AFormat);
    // An object that is not a result is read and dropped, which keeps the stream in step for the
    // next one.
    if (TRef<IResultat> resultat = Interroger<IResultat>(objet)) AjouterResultat(resultat);
  }
}

void TResultat::AjouterDescendants(IResultats& ATous) {
  for (const TRef<IResultat>& r : FResultats) {
    ATous.push_back(r);
    // A TResultat child appends straight to the same list, without a temporary list per level. A
    // root holding B and D, with C under B, gives B, C, D.
    if (auto* enfant = dynamic_cast<TResultat*>(r.get()))
      enfant->AjouterDescendants(ATous);
    else
      for (TRef<IResultat>& d : r->GetTousLesResultats()) ATous.push_back(std::move(d));
  }
}

IResultats TResultat::GetTousLesResultats() {
  IResultats tous;
  AjouterDescendants(tous);
  return tous;
}

std::unique_ptr<EResultat> TResultat::CreerException() {
  TRef<IResultat> moi(static_cast<IResultat*>(this));
  // EstAnnulation is virtual, so the result's own class decides which exception is made.
  if (EstAnnulation()) return std::make_unique<EResultatAnnulation>(moi);
  return std::make_unique<EResultat>(moi);
}

void TResultat::AjouterResultat(const TRef<IResultat>& AResultat) {
  if (AResultat) FResultats.push_back(AResultat);
}

void TResultat::AjouterAuResultat(const TRef<IResultat>& AParent) {
  if (AParent) AParent->AjouterResultat(TRef<IResultat>(static_cast<IResultat*>(this)));
}

EResultat::EResultat(TRef<IResultat> AResultat) : FResultat(std::move(AResultat)) {
  if (FResultat) SetMessage(FResultat->GetMessage());
}

void EResultat::AjouterResultatParent(const TRef<IResultat>& AParent) {
  // The current result must be added under the parent before FResultat is overwritten. The
  // exception then carries the parent, with the former result as its child, and shows the parent's
  // message.
  AParent->AjouterResultat(FResultat);
  FResultat = AParent;
  SetMessage(FResultat->GetMessage());
}

void EResultat::Serialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Serialiser(AFormateur);
  AFormateur.EcrireObjet(FResultat.get(), TFSTout::Format());
}

void EResultat::Deserialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Deserialiser(AFormateur);
  TRef<IInterface> objet = LireObjetCompte(AFormateur, TFSTout::Format());
  FResultat = Interroger<IResultat>(objet);
  // The result's message takes over from the one just read; without a result, the message from the
  // stream stays.
  if (FResultat) SetMessage(FResultat->GetMessage());
}

void EnregistrerClassesResultat() {
  TObjetSerialisable::DeclarerMetaInfo<TResultat>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatAvecTitre>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EResultat>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EResultatAnnulation>();
}

}  // namespace calvane
