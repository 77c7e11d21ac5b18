#include "foundation/basestockee/CommandeModificationParametreBase.h"

#include "foundation/serialisation/FSTout.h"

namespace calvane {

TCommandeModificationParametreBase::TCommandeModificationParametreBase(
    TCustomRuzDonnee* ADonnee, std::string ANomParametres, int32_t AIndice,
    const TypeTableauParametres& AValeurs)
    : TCommandeModification(ADonnee), FNomParametres(std::move(ANomParametres)), FIndice(AIndice) {
  for (const TRef<ICustomParametre>& valeur : AValeurs)
    if (valeur) FValeurs.Ajouter(valeur);
}

void TCommandeModificationParametreBase::Serialiser(IFormatter& AFormateur,
                                                    const TCustomFormatSerialisation& AFormat) {
  TCommandeModification::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FNomParametres);
  AFormateur.EcrireLongInt(FIndice);
  AFormateur.EcrireLongInt(static_cast<int32_t>(FValeurs.Nombre()));
  for (const auto& [nom, valeur] : FValeurs.Tous()) {
    AFormateur.EcrireString(nom);
    AFormateur.EcrireObjet(valeur.get(), TFSTout::Format());
  }
}

void TCommandeModificationParametreBase::Deserialiser(IFormatter& AFormateur,
                                                      const TCustomFormatSerialisation& AFormat) {
  TCommandeModification::Deserialiser(AFormateur, AFormat);
  AFormateur.LireString(FNomParametres);
  AFormateur.LireLongInt(FIndice);
  int32_t nombre = 0;
  AFormateur.LireLongInt(nombre);
  // Each value takes at least its name's length and its class name's.
  TStream* flux = AFormateur.GetFlux();
  if (nombre < 0 || (flux && static_cast<int64_t>(nombre) * 8 > flux->Restant()))
    throw EReadError("Nombre de valeurs de paramètre invalide : " + std::to_string(nombre));
  for (int32_t i = 0; i < nombre; ++i) {
    std::string nom;
    AFormateur.LireString(nom);
    TRef<ICustomParametre> valeur =
        Interroger<ICustomParametre>(LireObjetCompte(AFormateur, TFSTout::Format()));
    if (!valeur) throw EReadError("Valeur de paramètre attendue : " + nom);
    valeur->SetNom(nom);
    FValeurs.Ajouter(valeur);
  }
}

TRef<IMetaInfo> TCommandeModificationParametreBase::GetMetaInfoAlias() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}"),
                                         "MP");
}

void EnregistrerCommandeModificationParametreBase() {
  TCommandeModification::DeclarerMetaInfo<TCommandeModificationParametreBase>();
}

}  // namespace calvane
