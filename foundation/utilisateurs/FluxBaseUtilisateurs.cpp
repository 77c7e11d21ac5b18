#include "foundation/utilisateurs/FluxBaseUtilisateurs.h"

#include "foundation/basestockee/RapportLectureBase.h"
#include "foundation/basestockee/RuzBaseEcriture.h"

namespace calvane {

const std::vector<std::string>& TablesHorsServeurs() {
  static const std::vector<std::string> tables = {"LiveEdu", "GroupeUtilisateurs", "Utilisateur",
                                                  "AffectationUtilisateur"};
  return tables;
}

void EcrireBaseUtilisateursDansFlux(TRuzBaseUTI& ABase, TStream& AFlux, bool AServeursSeulement) {
  TMemoryStream image;
  EcrireImageBase(ABase, image,
                  AServeursSeulement ? TablesHorsServeurs() : std::vector<std::string>());
  TBinaryFormatterWithSize formateur(AFlux);
  formateur.EcrireFlux(image);
  ABase.EcrireEtatsServeurs(formateur);
}

namespace {

// Reads the image into a pair made like ABase's, then merges it into ABase.
void FusionnerDepuisFlux(TRuzBaseUTI& ABase, TBinaryFormatter& AFormateur, TRef<IErreur>& AErreur,
                         TRef<IResultat>& ARapport) {
  TBaseXiUTI& vivante = *ABase.BaseUTI;
  auto base =
      CreerBaseXi<TBaseXiUTI>(uint8_t{vivante.AvecGroupesParDefaut()}, vivante.ParametreCreation());
  base->ServeursDonnees->ModeMonoServeur = vivante.ServeursDonnees->ModeMonoServeur;
  auto copie = CreerPossede<TRuzBaseUTI>(*base, ABase.GetModeBase(),
                                         TRef<IListeRuzFormatterClass>(ABase.GetListeFormatters()));
  const std::vector<uint8_t>& version = ABase.VersionFormat.Numeros;
  copie->DefinirProduit(ABase.ProduitBase, version.size() > 3 ? version[3] : uint8_t{0},
                        ABase.ProduitsAcceptes);
  copie->LireBaseDepuisFlux(AFormateur, nullptr, AErreur);
  ARapport = RapportLectureBase(*copie);
  vivante.DebuterSynchronisation();
  vivante.SynchroniserDepuis(*base);
  vivante.InitialiserArticles(nullptr, true);
  vivante.TerminerSynchronisation();
}

}  // namespace

void LireBaseUtilisateursDepuisFlux(TRuzBaseUTI& ABase, TStream& AFlux, bool AServeursSeulement,
                                    TRef<IErreur>& AErreur, TRef<IResultat>* ARapport) {
  AErreur.Reset();
  AFlux.SetPosition(0);
  TBinaryFormatterWithSize formateur(AFlux);
  TRef<IResultat> rapport;
  if (AServeursSeulement) {
    ViderRapportLectureBase(ABase);
    ABase.LireBaseDepuisFlux(formateur, nullptr, AErreur);
    rapport = RapportLectureBase(ABase);
  } else {
    FusionnerDepuisFlux(ABase, formateur, AErreur, rapport);
  }
  ABase.LireEtatsServeurs(formateur);
  if (ARapport) *ARapport = rapport;
}

}  // namespace calvane
