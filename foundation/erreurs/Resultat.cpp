#include "foundation/erreurs/Resultat.h"

namespace calvane {

void TResultat::Serialiser(IFormatter& formateur, const TCustomFormatSerialisation& format) {
  formateur.EcrireLongInt(NombreResultats());
  for (const TRef<IResultat>& r : FResultats) formateur.EcrireObjet(r.get(), format);
}

void TResultat::Deserialiser(IFormatter& formateur, const TCustomFormatSerialisation& format) {
  int32_t nombre = 0;
  formateur.LireLongInt(nombre);
  // Each object takes at least the length of its name.
  if (nombre > formateur.GetFlux()->Restant() / 4) throw EReadError("Erreur de lecture du flux");
  for (int32_t i = 0; i < nombre; ++i) {
    TRef<IInterface> objet = LireObjetCompte(formateur, format);
    if (TRef<IResultat> resultat = Interroger<IResultat>(objet)) AjouterResultat(resultat);
  }
}

void TResultat::AjouterDescendants(IResultats& tous) {
  for (const TRef<IResultat>& r : FResultats) {
    tous.push_back(r);
    if (auto* enfant = dynamic_cast<TResultat*>(r.get()))
      enfant->AjouterDescendants(tous);
    else
      for (TRef<IResultat>& d : r->GetTousLesResultats()) tous.push_back(std::move(d));
  }
}

IResultats TResultat::GetTousLesResultats() {
  IResultats tous;
  AjouterDescendants(tous);
  return tous;
}

std::unique_ptr<EResultat> TResultat::CreerException() {
  TRef<IResultat> moi(static_cast<IResultat*>(this));
  if (EstAnnulation()) return std::make_unique<EResultatAnnulation>(moi);
  return std::make_unique<EResultat>(moi);
}

void TResultat::AjouterResultat(const TRef<IResultat>& resultat) {
  if (resultat) FResultats.push_back(resultat);
}

void TResultat::AjouterAuResultat(const TRef<IResultat>& parent) {
  if (parent) parent->AjouterResultat(TRef<IResultat>(static_cast<IResultat*>(this)));
}

EResultat::EResultat(TRef<IResultat> resultat) : FResultat(std::move(resultat)) {
  if (FResultat) SetMessage(FResultat->GetMessage());
}

void EResultat::AjouterResultatParent(const TRef<IResultat>& parent) {
  parent->AjouterResultat(FResultat);
  FResultat = parent;
  SetMessage(FResultat->GetMessage());
}

void EResultat::Serialiser(IFormatter& formateur) {
  EExceptionSerialisable::Serialiser(formateur);
  formateur.EcrireObjet(FResultat.get(), TFSTout::Format());
}

void EResultat::Deserialiser(IFormatter& formateur) {
  EExceptionSerialisable::Deserialiser(formateur);
  TRef<IInterface> objet = LireObjetCompte(formateur, TFSTout::Format());
  FResultat = Interroger<IResultat>(objet);
  if (FResultat) SetMessage(FResultat->GetMessage());
}

void EnregistrerClassesResultat() {
  TObjetSerialisable::DeclarerMetaInfo<TResultat>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatAvecTitre>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EResultat>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EResultatAnnulation>();
}

}  // namespace calvane
