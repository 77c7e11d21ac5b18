/*
 * Writes a stream through a binary formatter as its content followed by its current position, and
 * reads it back in that same order. LireAuPlus adds a size limit by looking at the length before
 * handing over to Lire. The remaining methods attach to a class's meta-information the object that
 * creates its instances.
 */
#include "http/flux/FluxSerialisable.h"

#include "foundation/objet/ListeMetaInfo.h"

namespace calvane {

namespace {

IBinaryFormatter& Binaire(IFormatter& AFormateur) {
  auto* binaire = dynamic_cast<IBinaryFormatter*>(&AFormateur);
  if (!binaire) throw EFluxSerialisable("Le formateur n'est pas binaire");
  return *binaire;
}

}  // namespace

void TFluxSerialisable::Ecrire(IFormatter& AFormateur) {
  IBinaryFormatter& binaire = Binaire(AFormateur);
  // Taken before EcrireFlux, which may move it: the stream is put back where it was, and this same
  // value is what gets written.
  int64_t position = Position();
  binaire.EcrireFlux(*this);
  SetPosition(position);
  binaire.EcrireInt64(position);
}

void TFluxSerialisable::Lire(IFormatter& AFormateur) {
  IBinaryFormatter& binaire = Binaire(AFormateur);
  Clear();
  binaire.LireFlux(*this);
  int64_t position = 0;
  binaire.LireInt64(position);
  // The position comes from the peer: it must lie within what it sent.
  if (position < 0 || position > Size()) {
    // The content already read is kept; only the position returns to the start before the
    // exception.
    SetPosition(0);
    throw EFluxSerialisable("Position de flux hors du contenu : " + std::to_string(position));
  }
  SetPosition(position);
}

void TFluxSerialisable::LireAuPlus(IFormatter& AFormateur, int64_t ATailleMax) {
  IBinaryFormatter& binaire = Binaire(AFormateur);
  // The length comes first: look at it without taking it, so that Lire reads the whole value.
  TStream& source = *binaire.GetFlux();
  const int64_t debut = source.Position();
  uint8_t longueur[4];
  if (source.Read(longueur, 4) == 4) {
    // The source is rewound whether or not four bytes were available, so it must allow
    // repositioning. A short read is left for Lire to deal with.
    source.SetPosition(debut);
    // The length is little-endian: bytes 0, 1, 0, 0 mean 256, accepted with a limit of 256 and
    // refused with 255.
    const auto taille = detail::DecoderLE<int32_t>(longueur);
    if (taille > ATailleMax)
      throw EFluxSerialisable("Flux trop long : " + std::to_string(taille) +
                              " octets pour au plus " + std::to_string(ATailleMax));
  } else {
    source.SetPosition(debut);
  }
  Lire(AFormateur);
}

TRef<IMetaInfoClasse> TFluxSerialisable::GetMetaInfoClasse() const {
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfoClasse(&Classe());
}

TRef<IMetaInfoClasse> TFluxSerialisable::DeclarerMetaInfoClasse(const TClasse& AClasse,
                                                                TFabrique AFabrique) {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(&AClasse);
  // A repeated declaration keeps the first instantiator; the lock taken above is held across both
  // the test and the addition.
  if (!Interroger<IInstanciateur>(metaInfo))
    metaInfo->AjouterExtension(IInstanciateur::IID,
                               Creer<TInstanciateurFluxSerialisable>(AClasse, AFabrique).get());
  return metaInfo;
}

void EnregistrerFluxSerialisable() {
  TFluxSerialisable::DeclarerMetaInfoClasse();
}

}  // namespace calvane
