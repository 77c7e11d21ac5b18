#include "storage/tables/courriers/ServicesLettreTypeLocaux.h"

#include "foundation/serialisation/Flux.h"

namespace calvane {

template <class F>
bool TServicesLettreTypeLocaux::ModifierLettre(uint32_t ANumero, F AChanger) {
  try {
    TypeLettreTypeCP lettre;
    if (!FLettres.LireArticleSiExistant(ANumero, lettre)) return false;
    AChanger(lettre);
    return FLettres.Modifier(ANumero, lettre);
  } catch (const std::exception&) {
    return false;
  }
}

uint32_t TServicesLettreTypeLocaux::Creer(const TypeCreationLettreType& ACreation, TStream& AFlux) {
  uint32_t fichier = 0;
  try {
    fichier = FFichiers.Creer(kGenreFichierModeleLettre, ACreation.NomFichier, AFlux);
    if (fichier == 0) return 0;
    TypeLettreTypeCP lettre = FLettres.NouvelArticle();
    lettre._OrigineCreation = ACreation.Origine;
    lettre.Libelle = FLettres.LibellePourCreation(ACreation.Libelle);
    lettre._Categorie = ACreation.Categorie;
    lettre.IdentLettreTypeSuivante = ACreation.IdentSuivante;
    lettre.DelaiLettreTypeSuivante = ACreation.DelaiSuivante;
    lettre.NumeroFichierExterne = fichier;
    lettre.DateCreation = ACreation.DateCreation;
    lettre._GenreDestinataire = ACreation.GenreDestinataire;
    lettre._GenreCible = ACreation.GenreCible;
    lettre.ProposeeParDefaut = ACreation.ProposeeParDefaut;
    lettre.ProduitsUtilisateurs = ACreation.Produits;
    lettre._OptionsVisibilite = ACreation.OptionsVisibilite;
    lettre.FichierPresent = true;
    return FLettres.Creer(lettre);
  } catch (const std::exception&) {
    if (fichier != 0) {
      FFichiers.SupprimerFichierPhysique(fichier);
      FFichiers.Fichiers().Supprimer(fichier);
    }
    return 0;
  }
}

bool TServicesLettreTypeLocaux::ModifierOrigineCreation(uint32_t ANumero, int32_t AOrigine) {
  return ModifierLettre(ANumero,
                        [&](TypeLettreTypeCP& ALettre) { ALettre._OrigineCreation = AOrigine; });
}

bool TServicesLettreTypeLocaux::ModifierLibelle(uint32_t ANumero, std::string_view ALibelle) {
  return ModifierLettre(ANumero, [&](TypeLettreTypeCP& ALettre) { ALettre.Libelle = ALibelle; });
}

bool TServicesLettreTypeLocaux::ModifierEnregistrementStreamFichier(uint32_t ANumero,
                                                                    TStream& AFlux) {
  try {
    TypeLettreTypeCP lettre;
    if (!FLettres.LireArticleSiExistant(ANumero, lettre)) return false;
    if (!FFichiers.EcrireFichierPhysique(lettre.NumeroFichierExterne, AFlux)) return false;
    if (!lettre.FichierPresent) {
      lettre.FichierPresent = true;
      FLettres.Modifier(ANumero, lettre);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TServicesLettreTypeLocaux::Supprimer(uint32_t ANumero) {
  try {
    return FLettres.ArticleExiste(ANumero) && FLettres.Supprimer(ANumero);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace calvane
