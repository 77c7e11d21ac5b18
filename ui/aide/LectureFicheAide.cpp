#include "ui/aide/LectureFicheAide.h"

#include <boost/describe/enum_from_string.hpp>
#include <cctype>
#include <optional>

namespace calvane {
namespace {

using enum TQSBDBouton;

// A character code as UTF-8; false for what is no character.
bool AjouterCaractere(uint32_t ACode, std::string& ATexte) {
  if (ACode > 0x10FFFF || (ACode >= 0xD800 && ACode <= 0xDFFF)) return false;
  if (ACode < 0x80) {
    ATexte += static_cast<char>(ACode);
  } else if (ACode < 0x800) {
    ATexte += static_cast<char>(0xC0 | (ACode >> 6));
    ATexte += static_cast<char>(0x80 | (ACode & 0x3F));
  } else if (ACode < 0x10000) {
    ATexte += static_cast<char>(0xE0 | (ACode >> 12));
    ATexte += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    ATexte += static_cast<char>(0x80 | (ACode & 0x3F));
  } else {
    ATexte += static_cast<char>(0xF0 | (ACode >> 18));
    ATexte += static_cast<char>(0x80 | ((ACode >> 12) & 0x3F));
    ATexte += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    ATexte += static_cast<char>(0x80 | (ACode & 0x3F));
  }
  return true;
}

bool EstIdentifiant(char ACaractere) {
  return std::isalnum(static_cast<unsigned char>(ACaractere)) || ACaractere == '_';
}

// Reads the text form line by line; a value may run over the lines that follow it.
class TLecteurFiche {
 public:
  explicit TLecteurFiche(std::string_view ATexte) : FTexte(ATexte) {}

  TDefinitionFiche Lire() {
    if (FTexte.size() > KOctetsMaxFiche) throw EFicheAide("Fiche d'aide trop grande");
    TDefinitionFiche fiche;
    SauterBlancs();
    if (!Mot("object") && !Mot("inherited")) throw EFicheAide("Fiche d'aide sans objet");
    SauterBlancsLigne();
    Identifiant();
    SauterBlancsLigne();
    if (!Caractere(':')) throw EFicheAide("Fiche d'aide sans classe");
    SauterBlancsLigne();
    if (Identifiant() != "TQSTraductionEditeur")
      throw EFicheAide("Fiche d'aide d'une autre classe");
    FinDeLigne();
    LireCorps(fiche, 1);
    SauterBlancs();
    if (FPosition != FTexte.size()) throw EFicheAide("Texte après la fiche d'aide");
    return fiche;
  }

 private:
  // The properties and children up to the block's "end".
  void LireCorps(TDefinitionFiche& AFiche, int AProfondeur) {
    if (AProfondeur > KProfondeurMaxFiche) throw EFicheAide("Fiche d'aide trop imbriquée");
    for (;;) {
      SauterBlancs();
      if (FPosition >= FTexte.size()) throw EFicheAide("Fiche d'aide sans fin");
      if (Mot("end")) {
        FinDeLigne();
        return;
      }
      if (Mot("object") || Mot("inherited")) {
        // Another component inside: skipped with its properties.
        SauterJusquAFinDeLigne();
        TDefinitionFiche ignore;
        LireCorps(ignore, AProfondeur + 1);
        continue;
      }
      if (++FProprietes > KProprietesMaxFiche) throw EFicheAide("Trop de propriétés");
      std::string nom = Identifiant();
      while (Caractere('.')) nom += "." + Identifiant();
      SauterBlancsLigne();
      if (!Caractere('=')) throw EFicheAide("Propriété sans valeur");
      LireValeur(AProfondeur == 1 ? &AFiche : nullptr, nom);
    }
  }

  void LireValeur(TDefinitionFiche* AFiche, const std::string& ANom) {
    SauterBlancs();
    if (FPosition >= FTexte.size()) throw EFicheAide("Valeur manquante");
    const char debut = FTexte[FPosition];
    if (debut == '\'' || debut == '#') {
      const std::string texte = Chaine();
      if (!AFiche) return;
      if (ANom == "Titre") AFiche->Titre = texte;
      if (ANom == "TexteRiche") AFiche->TexteRiche = texte;
      return;
    }
    if (debut == '-' || std::isdigit(static_cast<unsigned char>(debut))) {
      const int32_t valeur = Entier();
      FinDeLigne();
      if (!AFiche) return;
      if (ANom == "LargeurEditeur") AFiche->LargeurEditeur = valeur;
      if (ANom == "HauteurEditeur") AFiche->HauteurEditeur = valeur;
      return;
    }
    if (debut == '[') {
      const TQSBDBoutons boutons = Ensemble();
      FinDeLigne();
      if (AFiche)
        if (TEditeurPossible* possible = Possibilite(*AFiche, ANom, ".Boutons"))
          possible->Boutons = boutons;
      return;
    }
    if (debut == '{' || debut == '(') {
      SauterBloc(debut == '{' ? '}' : ')');
      return;
    }
    const std::string mot = Identifiant();
    FinDeLigne();
    if (!AFiche) return;
    if (ANom == "TypeCourant") {
      AFiche->TypeCourant = TypeEditeur(mot);
    } else if (TEditeurPossible* possible = Possibilite(*AFiche, ANom, ".Possible")) {
      if (mot != "True" && mot != "False") throw EFicheAide("Booléen attendu");
      possible->Possible = mot == "True";
    }
  }

  static TQSTypeEditeur TypeEditeur(const std::string& AMot) {
    static constexpr std::array<const char*, KNombreTypesEditeur> noms = {
        "QSAucun", "QSBoite", "QSInformation", "QSConfirmation", "QSAide"};
    for (size_t i = 0; i < noms.size(); ++i)
      if (AMot == noms[i]) return static_cast<TQSTypeEditeur>(i);
    throw EFicheAide("Présentation inconnue");
  }

  // The possibility that the property names ("Aide.Possible" and the like), null for others.
  static TEditeurPossible* Possibilite(TDefinitionFiche& AFiche, const std::string& ANom,
                                       std::string_view ASuffixe) {
    static constexpr std::array<std::string_view, KNombreTypesEditeur> noms = {
        "Aucun", "Boite", "Information", "Confirmation", "Aide"};
    if (!ANom.ends_with(ASuffixe)) return nullptr;
    const std::string_view base = std::string_view(ANom).substr(0, ANom.size() - ASuffixe.size());
    for (size_t i = 0; i < noms.size(); ++i)
      if (base == noms[i]) return &AFiche.Possibles[i];
    return nullptr;
  }

  // Quoted texts and character codes, joined by " +" at the ends of lines.
  std::string Chaine() {
    std::string texte;
    for (;;) {
      SauterBlancsLigne();
      if (FPosition >= FTexte.size()) throw EFicheAide("Chaîne sans fin");
      const char caractere = FTexte[FPosition];
      if (caractere == '\'') {
        ++FPosition;
        for (;;) {
          if (FPosition >= FTexte.size() || FTexte[FPosition] == '\r' || FTexte[FPosition] == '\n')
            throw EFicheAide("Chaîne sans fin");
          const char lu = FTexte[FPosition++];
          if (lu == '\'') {
            if (FPosition < FTexte.size() && FTexte[FPosition] == '\'') {
              ++FPosition;
              Ajouter(texte, '\'');
              continue;
            }
            break;
          }
          Ajouter(texte, lu);
        }
      } else if (caractere == '#') {
        ++FPosition;
        const int32_t code = Entier();
        if (code < 0 || !AjouterCaractere(static_cast<uint32_t>(code), texte))
          throw EFicheAide("Code de caractère invalide");
        if (texte.size() > KOctetsMaxChaineFiche) throw EFicheAide("Chaîne trop longue");
      } else if (caractere == '+') {
        ++FPosition;
        SauterBlancs();
      } else {
        FinDeLigne();
        // A "+" at the end of the line continues the string on the next one.
        return texte;
      }
    }
  }

  void Ajouter(std::string& ATexte, char ACaractere) {
    if (ATexte.size() >= KOctetsMaxChaineFiche) throw EFicheAide("Chaîne trop longue");
    ATexte += ACaractere;
  }

  TQSBDBoutons Ensemble() {
    ++FPosition;
    TQSBDBoutons boutons;
    for (;;) {
      SauterBlancs();
      if (Caractere(']')) return boutons;
      const std::string nom = Identifiant();
      TQSBDBouton bouton{};
      if (!boost::describe::enum_from_string(nom.c_str(), bouton))
        throw EFicheAide("Bouton inconnu");
      boutons.Inclure(bouton);
      SauterBlancs();
      if (!Caractere(',') && (FPosition >= FTexte.size() || FTexte[FPosition] != ']'))
        throw EFicheAide("Ensemble mal formé");
    }
  }

  void SauterBloc(char AFin) {
    for (++FPosition; FPosition < FTexte.size(); ++FPosition)
      if (FTexte[FPosition] == AFin) {
        ++FPosition;
        FinDeLigne();
        return;
      }
    throw EFicheAide("Bloc sans fin");
  }

  int32_t Entier() {
    const bool negatif = Caractere('-');
    int64_t valeur = 0;
    const size_t debut = FPosition;
    while (FPosition < FTexte.size() &&
           std::isdigit(static_cast<unsigned char>(FTexte[FPosition]))) {
      valeur = valeur * 10 + (FTexte[FPosition++] - '0');
      if (valeur > INT32_MAX) throw EFicheAide("Nombre trop grand");
    }
    if (FPosition == debut) throw EFicheAide("Nombre attendu");
    return static_cast<int32_t>(negatif ? -valeur : valeur);
  }

  std::string Identifiant() {
    const size_t debut = FPosition;
    while (FPosition < FTexte.size() && EstIdentifiant(FTexte[FPosition])) ++FPosition;
    if (FPosition == debut) throw EFicheAide("Identifiant attendu");
    return std::string(FTexte.substr(debut, FPosition - debut));
  }

  bool Mot(std::string_view AMot) {
    if (FTexte.substr(FPosition, AMot.size()) != AMot) return false;
    const size_t fin = FPosition + AMot.size();
    if (fin < FTexte.size() && EstIdentifiant(FTexte[fin])) return false;
    FPosition = fin;
    return true;
  }

  bool Caractere(char ACaractere) {
    if (FPosition >= FTexte.size() || FTexte[FPosition] != ACaractere) return false;
    ++FPosition;
    return true;
  }

  void SauterBlancsLigne() {
    while (FPosition < FTexte.size() && (FTexte[FPosition] == ' ' || FTexte[FPosition] == '\t'))
      ++FPosition;
  }

  void SauterBlancs() {
    while (FPosition < FTexte.size() && std::isspace(static_cast<unsigned char>(FTexte[FPosition])))
      ++FPosition;
  }

  void SauterJusquAFinDeLigne() {
    while (FPosition < FTexte.size() && FTexte[FPosition] != '\n') ++FPosition;
  }

  // Nothing but blanks may follow a value on its line.
  void FinDeLigne() {
    SauterBlancsLigne();
    if (FPosition < FTexte.size() && FTexte[FPosition] != '\r' && FTexte[FPosition] != '\n')
      throw EFicheAide("Texte inattendu en fin de ligne");
  }

  std::string_view FTexte;
  size_t FPosition = 0;
  int FProprietes = 0;
};

}  // namespace

TDefinitionFiche::TDefinitionFiche() {
  Possibles[static_cast<int>(TQSTypeEditeur::QSBoite)].Boutons = {QSBFermer};
  Possibles[static_cast<int>(TQSTypeEditeur::QSInformation)].Boutons = {QSBFermer};
  Possibles[static_cast<int>(TQSTypeEditeur::QSConfirmation)].Boutons = {QSBCancel, QSBOK};
  Possibles[static_cast<int>(TQSTypeEditeur::QSAide)] = {true, {QSBFermer}};
}

TDefinitionFiche LireDefinitionFiche(std::string_view ATexte) {
  return TLecteurFiche(ATexte).Lire();
}

bool DecoderTitreFiche(std::string_view ATexte, std::string& ATitre) {
  ATitre.clear();
  constexpr std::string_view marque = "\r\n  Titre = '";
  const size_t trouve = ATexte.find(marque);
  if (trouve == std::string_view::npos) return false;
  size_t position = trouve + marque.size();
  if (position < ATexte.size() && ATexte[position] == ' ') ++position;
  enum class TEtat : uint8_t { Cite, ApresCitation, Code } etat = TEtat::Cite;
  uint32_t code = 0;
  std::string titre;
  const auto echec = [&ATitre] {
    ATitre.clear();
    return false;
  };
  for (; position < ATexte.size(); ++position) {
    const char caractere = ATexte[position];
    if (titre.size() > KOctetsMaxChaineFiche) return echec();
    switch (etat) {
      case TEtat::Cite:
        if (caractere == '\'')
          etat = TEtat::ApresCitation;
        else
          titre += caractere;
        break;
      case TEtat::ApresCitation:
        if (caractere == '#') {
          etat = TEtat::Code;
          code = 0;
        } else if (caractere == '\r') {
          ATitre = std::move(titre);
          return true;
        } else {
          // A doubled quote, a continuation: not a form read here.
          return echec();
        }
        break;
      case TEtat::Code:
        if (std::isdigit(static_cast<unsigned char>(caractere))) {
          code = code * 10 + static_cast<uint32_t>(caractere - '0');
          if (code > 0x10FFFF) return echec();
        } else if (caractere == '#') {
          if (!AjouterCaractere(code, titre)) return echec();
          code = 0;
        } else if (caractere == '\'') {
          if (!AjouterCaractere(code, titre)) return echec();
          etat = TEtat::Cite;
        } else if (caractere == '\r') {
          if (!AjouterCaractere(code, titre)) return echec();
          ATitre = std::move(titre);
          return true;
        } else {
          return echec();
        }
        break;
    }
  }
  return echec();
}

}  // namespace calvane
