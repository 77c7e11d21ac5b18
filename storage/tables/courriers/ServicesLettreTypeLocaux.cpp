/*
 * Creates, changes and deletes letter templates by one of two paths, chosen afresh at each call.
 * When ServiceDeBase finds a service for the base, the whole operation goes to it and the local
 * tables are not touched here; otherwise the row is changed through FLettres and the model file
 * through FFichiers. On both paths a std::exception ends here and becomes false or 0, so callers
 * test the result.
 */
#include "storage/tables/courriers/ServicesLettreTypeLocaux.h"

#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/courriers/Type_OptionVisibiliteMessage.h"
#include "storage/tables/courriers/ServiceLettreType.h"

namespace calvane {

namespace {

// The braces hold two string iterators, which cannot become uint8_t elements, so the vector is
// built from the range and not from a two-element list.
std::vector<uint8_t> OctetsVecteur(TStream& AFlux) {
  const std::string octets = OctetsDeFlux(AFlux);
  return {octets.begin(), octets.end()};
}

// The service's call; false when it refuses.
template <class F>
bool ParService(F AAppel) {
  // Only exceptions derived from std::exception count as a refusal; anything else passes through
  // to the caller.
  try {
    AAppel();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

template <class F>
bool TServicesLettreTypeLocaux::ModifierLettre(uint32_t ANumero, F AChanger) {
  // AChanger works on a local copy of the row. If it throws, or if the number is unknown, Modifier
  // is not reached and the table keeps its row.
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
  if (const TRef<IServiceLettreType> service = ServiceDeBase<IServiceLettreType>(FBase)) {
    uint32_t numero = 0;
    // The stream is read inside the lambda, so a failed read is treated like a refusal. The number
    // starts at 0 and keeps that value if the call throws before filling it.
    ParService([&] {
      service->Creer(
          ACreation.NomFichier, OctetsVecteur(AFlux),
          static_cast<TypeOrigineCreationLettreType>(ACreation.Origine),
          FLettres.LibellePourCreation(ACreation.Libelle),
          static_cast<TypeCategorieMessage>(ACreation.Categorie), ACreation.IdentSuivante,
          ACreation.DelaiSuivante, ACreation.DateCreation,
          static_cast<TypeGenreIndividu>(ACreation.GenreDestinataire),
          static_cast<TypeGenreIndividu>(ACreation.GenreCible), ACreation.ProposeeParDefaut,
          ACreation.Produits,
          TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(ACreation.OptionsVisibilite),
          numero);
    });
    return numero;
  }
  // Declared outside the try so that the catch below can tell whether a file was already made.
  uint32_t fichier = 0;
  try {
    // The file comes first because the row must carry its number in NumeroFichierExterne. With no
    // file there is no row either.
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
    // Undoes the first step when a later one throws, on the disk and then in the file table. If
    // making the file itself threw, the number is still 0 and there is nothing to undo.
    if (fichier != 0) {
      FFichiers.SupprimerFichierPhysique(fichier);
      FFichiers.Fichiers().Supprimer(fichier);
    }
    return 0;
  }
}

bool TServicesLettreTypeLocaux::ModifierOrigineCreation(uint32_t ANumero, int32_t AOrigine) {
  if (const TRef<IServiceLettreType> service = ServiceDeBase<IServiceLettreType>(FBase))
    return ParService([&] { service->ModifierOrigineCreation(ANumero, AOrigine); });
  return ModifierLettre(ANumero,
                        [&](TypeLettreTypeCP& ALettre) { ALettre._OrigineCreation = AOrigine; });
}

bool TServicesLettreTypeLocaux::ModifierLibelle(uint32_t ANumero, std::string_view ALibelle) {
  if (const TRef<IServiceLettreType> service = ServiceDeBase<IServiceLettreType>(FBase))
    return ParService([&] { service->ModifierLibelle(ANumero, std::string(ALibelle)); });
  return ModifierLettre(ANumero, [&](TypeLettreTypeCP& ALettre) { ALettre.Libelle = ALibelle; });
}

bool TServicesLettreTypeLocaux::ModifierEnregistrementStreamFichier(uint32_t ANumero,
                                                                    TStream& AFlux) {
  if (const TRef<IServiceLettreType> service = ServiceDeBase<IServiceLettreType>(FBase))
    return ParService(
        [&] { service->ModifierEnregistrementStreamFichier(ANumero, OctetsVecteur(AFlux)); });
  try {
    TypeLettreTypeCP lettre;
    if (!FLettres.LireArticleSiExistant(ANumero, lettre)) return false;
    // The row had to be read first, since it gives the number of the file to write. The row is
    // then rewritten only if it did not yet mark its file as present.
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
  // The service takes the template's external file with it.
  if (const TRef<IServiceLettreType> service = ServiceDeBase<IServiceLettreType>(FBase))
    return ParService([&] { service->Supprimer(ANumero); });
  try {
    // The existence test comes first, so an unknown number answers false without a deletion being
    // tried.
    return FLettres.ArticleExiste(ANumero) && FLettres.Supprimer(ANumero);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace calvane
