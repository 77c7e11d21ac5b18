/*
 * Keeps a working copy of the mail profiles, with a status on each that tells what the server has
 * yet to learn. Callers address profiles by position in name order; each access sorts the indices
 * anew and maps that position to the insertion index. Creating, renaming or deleting can therefore
 * shift positions, and one obtained earlier must not be reused afterwards. Envoyer turns the
 * statuses and the list of deleted identifiers into service calls.
 */
#include "admin/messagerie/AffichageProfilsMessagerie.h"

#include <algorithm>
#include <numeric>

#include "admin/messagerie/FrameParametresMessagerie.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

// Only these eight fields decide whether settings differ; ModifierParametres ignores new settings
// that match on all of them.
bool MemesParametresServeur(const TypeParametresSmtp& AGauche, const TypeParametresSmtp& ADroite) {
  return AGauche.NomServeur == ADroite.NomServeur &&
         AGauche.PortTcpServeur == ADroite.PortTcpServeur &&
         AGauche.AvecAuthentification == ADroite.AvecAuthentification &&
         AGauche.Identifiant.MemeValeurQue(ADroite.Identifiant) &&
         AGauche.MotDePasse.MemeValeurQue(ADroite.MotDePasse) &&
         AGauche.TLSImplicite == ADroite.TLSImplicite &&
         AGauche.IgnorerStartTls == ADroite.IgnorerStartTls && AGauche.TimeOut == ADroite.TimeOut;
}

void MarquerModifie(TypeAffProfilMessagerie& AArticle) {
  // A created profile stays created however often it is edited, because the server does not know
  // it yet: Envoyer must add it with its final values, not modify it.
  if (AArticle.Statut != SMP_Cree) AArticle.Statut = SMP_Modifie;
}

}  // namespace

// Entry p of the result is the index in FArticles of the p-th name. For names inserted as B, C, A
// it is {2, 0, 1}, so position 0 reads article 2. Unique names leave no ties for the unstable
// sort.
std::vector<size_t> TAffichageProfilMessagerie::OrdreDesNoms() const {
  std::vector<size_t> ordre(FArticles.size());
  std::iota(ordre.begin(), ordre.end(), size_t{0});
  std::sort(ordre.begin(), ordre.end(), [this](size_t AGauche, size_t ADroite) {
    return FArticles[AGauche].Profil.Nom < FArticles[ADroite].Profil.Nom;
  });
  return ordre;
}

// ASauf is an index to leave out; passing FArticles.size() leaves none out.
bool TAffichageProfilMessagerie::NomPris(const std::string& ANom, size_t ASauf) const {
  for (size_t indice = 0; indice < FArticles.size(); ++indice)
    if (indice != ASauf && FArticles[indice].Profil.Nom == ANom) return true;
  return false;
}

void TAffichageProfilMessagerie::Charger(const TArrayProfilMessagerie& AProfils) {
  // Profiles are added to those already held, and of two with the same name the first is kept.
  for (const TypeProfilMessagerie& profil : AProfils)
    if (!NomPris(profil.Nom, FArticles.size())) FArticles.push_back({profil, SMP_NonModifie});
}

std::optional<TypeAffProfilMessagerie> TAffichageProfilMessagerie::Lire(size_t APosition) const {
  if (APosition >= FArticles.size()) return std::nullopt;
  return FArticles[OrdreDesNoms()[APosition]];
}

std::optional<size_t> TAffichageProfilMessagerie::Creer(const std::string& ANom) {
  if (NomPris(ANom, FArticles.size())) return std::nullopt;
  TypeAffProfilMessagerie article;
  article.Profil.Nom = ANom;
  article.Profil.Parametres = ParametresSmtpDepart();
  article.Statut = SMP_Cree;
  FArticles.push_back(article);
  const std::vector<size_t> ordre = OrdreDesNoms();
  // The new article has the last index, and its place in the sorted order is the position
  // returned. Adding A to B and C gives index 2 and position 0.
  return static_cast<size_t>(std::find(ordre.begin(), ordre.end(), FArticles.size() - 1) -
                             ordre.begin());
}

bool TAffichageProfilMessagerie::Renommer(size_t APosition, const std::string& ANom) {
  if (APosition >= FArticles.size()) return false;
  const size_t indice = OrdreDesNoms()[APosition];
  // The profile's own index is left out, so giving it its present name succeeds, and still marks
  // it as modified.
  if (NomPris(ANom, indice)) return false;
  MarquerModifie(FArticles[indice]);
  FArticles[indice].Profil.Nom = ANom;
  return true;
}

void TAffichageProfilMessagerie::ModifierParametres(size_t APosition,
                                                    const TypeParametresSmtp& AParametres) {
  if (APosition >= FArticles.size()) return;
  TypeAffProfilMessagerie& article = FArticles[OrdreDesNoms()[APosition]];
  if (MemesParametresServeur(article.Profil.Parametres, AParametres)) return;
  article.Profil.Parametres = AParametres;
  MarquerModifie(article);
}

void TAffichageProfilMessagerie::Supprimer(size_t APosition) {
  if (APosition >= FArticles.size()) return;
  const size_t indice = OrdreDesNoms()[APosition];
  // A profile created here was never sent, so it just disappears; any other leaves its identifier
  // for Envoyer to delete on the server.
  if (FArticles[indice].Statut != SMP_Cree)
    FSupprimes.push_back(FArticles[indice].Profil.Identifiant);
  FArticles.erase(FArticles.begin() + static_cast<std::ptrdiff_t>(indice));
}

std::string TAffichageProfilMessagerie::Envoyer(IServiceProfilsMessagerie& AService) const {
  int32_t echecs = 0;
  std::string rapport;
  const auto echec = [&](const std::exception& AErreur) {
    ++echecs;
    rapport += "\r\n" + std::string(AErreur.what());
  };
  // Deletions go first, so a new profile that reuses a deleted one's name is added after that
  // deletion was requested. One try surrounds the whole loop: a failure skips the remaining
  // deletions and counts as one.
  try {
    for (const std::string& identifiant : FSupprimes) AService.SupprimerProfil(identifiant);
  } catch (const std::exception& erreur) {
    echec(erreur);
  }
  for (const TypeAffProfilMessagerie& article : FArticles) {
    // Each profile has its own try, so one refusal does not hold back the others. Unmodified
    // profiles cause no call.
    try {
      if (article.Statut == SMP_Cree)
        AService.AjouterProfil(article.Profil);
      else if (article.Statut == SMP_Modifie)
        AService.ModifierProfil(article.Profil.Identifiant, article.Profil);
    } catch (const std::exception& erreur) {
      echec(erreur);
    }
  }
  // Two failures give "2 échec(s)" followed by each message on its own line. The method is const:
  // statuses and deletions stay as they were, and a second call sends them again.
  return echecs == 0 ? std::string() : Formater("%d échec(s)", {echecs}) + rapport;
}

}  // namespace calvane
