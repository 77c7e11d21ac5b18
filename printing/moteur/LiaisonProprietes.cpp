/*
 * Turns lists of lines into one text property and back, and handles nested sets and raw byte sets
 * for TLiaisonProprietes. Each Lier method goes one way only, writing when FCible is set and
 * otherwise reading FSource.
 */
#include "printing/moteur/LiaisonProprietes.h"

namespace calvane {

std::string JoindreLignesTexte(const std::vector<std::string>& ALignes) {
  std::string texte;
  for (size_t rang = 0; rang < ALignes.size(); ++rang) {
    if (rang > 0) texte += "\r\n";
    texte += ALignes[rang];
  }
  return texte;
}

// A final LF yields a last empty line, so "a\r\nb\r\n" gives "a", "b" and "", and joining them
// restores the same text.
std::vector<std::string> SeparerLignesTexte(const std::string& ATexte) {
  std::vector<std::string> lignes;
  if (ATexte.empty()) return lignes;
  size_t debut = 0;
  while (true) {
    const size_t fin = ATexte.find('\n', debut);
    std::string ligne = ATexte.substr(debut, fin == std::string::npos ? fin : fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(std::move(ligne));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return lignes;
}

void TLiaisonProprietes::LierLignes(std::string_view ACle,
                                    std::vector<std::string>& ALignes) const {
  if (FCible)
    FCible->Ajouter(ACle, JoindreLignesTexte(ALignes));
  else if (FSource->ProprieteExiste(ACle))
    ALignes = SeparerLignesTexte(FSource->Get(ACle, std::string()));
}

// The set is owned by AProps; the reference is only good while that entry exists.
TProprietes& NouvelEnsemble(TProprietes& AProps, std::string_view ANom) {
  AProps.Ajouter(ANom, TypeValeurProp(std::make_unique<TProprietes>()));
  return *AProps.Get(ANom, static_cast<TProprietes*>(nullptr));
}

void TLiaisonProprietes::Groupe(std::string_view ACle) const {
  if (FCible) NouvelEnsemble(*FCible, ACle);
}

void TLiaisonProprietes::LierSet(std::string_view ACle, void* ASet, int32_t ATaille) const {
  if (FCible)
    FCible->AjouterSet(ACle, ASet, ATaille);
  else
    FSource->GetSet(ACle, ASet, ATaille);
}

}  // namespace calvane
