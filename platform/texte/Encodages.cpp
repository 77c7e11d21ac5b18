/*
 * Converts texts between UTF-8 and the other encodings one code point at a time. LirePointDeCode
 * and AjouterPointDeCode handle the UTF-8 side, and two tables translate the upper half of the
 * single-byte code pages: by index when decoding, by search when encoding. Byte order marks are
 * handled apart, since neither EncoderTexte nor DecoderTexte adds or removes one. A caller first
 * asks DetecterPreambule for the mark's length and cuts that many bytes off, otherwise the mark is
 * decoded as a U+FEFF at the head of the text.
 */
#include "platform/texte/Encodages.h"

#include <unicode/normalizer2.h>

#include "platform/texte/Utf.h"

namespace calvane {

namespace {

// Code points of the bytes 0x80 to 0x9F of Windows-1252; the five holes map to
// the C1 controls, as the system does.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Code points of the bytes 0x80 to 0xFF of code page 850.
constexpr char16_t kOem850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Searches the table backwards from character to byte: U+00E9 stands at index 2, so it gives 0x82.
// The answer is -1 when the code page lacks the character, which no byte value can be mistaken
// for.
int OctetOem850(char32_t APointDeCode) {
  if (APointDeCode < 0x80) return static_cast<int>(APointDeCode);
  for (int i = 0; i < 128; ++i)
    if (kOem850[i] == APointDeCode) return 0x80 + i;
  return -1;
}

// Exact lookup without substitution. Anything other than ASCII and OEM850 is taken as
// Windows-1252, so callers must deal with the UTF encodings beforehand.
int OctetMonoOctet(char32_t APointDeCode, TypeEncodage AEncodage) {
  if (AEncodage == TypeEncodage::ASCII)
    return APointDeCode < 0x80 ? static_cast<int>(APointDeCode) : -1;
  if (AEncodage == TypeEncodage::OEM850) return OctetOem850(APointDeCode);
  return OctetWindows1252(APointDeCode);
}

// The nearest byte of a single-byte encoding: the character itself, else the
// first character of its canonical decomposition (the letter without accent).
char OctetLePlusProche(char32_t APointDeCode, TypeEncodage AEncodage) {
  int octet = OctetMonoOctet(APointDeCode, AEncodage);
  if (octet >= 0) return static_cast<char>(octet);
  UErrorCode statut = U_ZERO_ERROR;
  // The decomposition is canonical and complete, so its first code point is the base letter:
  // U+00E9 gives U+0065 U+0301 and is written "e" in ASCII. The euro sign has no decomposition and
  // ends as "?" there. If ICU cannot supply its data, the result is also "?".
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(statut);
  if (U_SUCCESS(statut)) {
    icu::UnicodeString decomposition;
    if (nfd->getDecomposition(static_cast<UChar32>(APointDeCode), decomposition) &&
        decomposition.length() > 0) {
      octet = OctetMonoOctet(static_cast<char32_t>(decomposition.char32At(0)), AEncodage);
      if (octet >= 0) return static_cast<char>(octet);
    }
  }
  return '?';
}

}  // namespace

char16_t CaractereWindows1252(uint8_t AOctet) {
  // Only 0x80 to 0x9F differ from Latin-1: 0x80 gives U+20AC from the table, while 0xE9 is already
  // U+00E9.
  return AOctet >= 0x80 && AOctet < 0xA0 ? kWindows1252[AOctet - 0x80] : AOctet;
}

int OctetWindows1252(char32_t APointDeCode) {
  // These ranges are their own bytes. U+0080 to U+009F must go through the table: U+0081 is found
  // there and gives 0x81, but U+0080 is not, as byte 0x80 belongs to the euro sign.
  if (APointDeCode < 0x80 || (APointDeCode >= 0xA0 && APointDeCode <= 0xFF))
    return static_cast<int>(APointDeCode);
  for (int i = 0; i < 32; ++i)
    if (kWindows1252[i] == APointDeCode) return 0x80 + i;
  return -1;
}

std::string_view Preambule(TypeEncodage AEncodage) {
  switch (AEncodage) {
    case TypeEncodage::UTF8:
      return "\xEF\xBB\xBF";
    case TypeEncodage::UTF16LE:
      return "\xFF\xFE";
    case TypeEncodage::UTF16BE:
      return "\xFE\xFF";
    default:
      return {};
  }
}

size_t DetecterPreambule(std::string_view AOctets, TypeEncodage& AEncodage) {
  for (TypeEncodage e : {TypeEncodage::UTF16LE, TypeEncodage::UTF16BE, TypeEncodage::UTF8}) {
    std::string_view marque = Preambule(e);
    // On input shorter than the mark, substr gives what there is and the comparison fails. No mark
    // is the beginning of another, so the order of the three tries does not change the answer.
    if (AOctets.substr(0, marque.size()) == marque) {
      AEncodage = e;
      return marque.size();
    }
  }
  return 0;
}

bool EstRepresentable(char32_t APointDeCode, TypeEncodage AEncodage) {
  switch (AEncodage) {
    case TypeEncodage::UTF8:
    case TypeEncodage::UTF16LE:
    case TypeEncodage::UTF16BE:
      // Surrogates are not characters by themselves, so no UTF form can carry them.
      return APointDeCode <= 0x10FFFF && !(APointDeCode >= 0xD800 && APointDeCode <= 0xDFFF);
    default:
      // Stricter than EncoderTexte: U+00E9 is not representable in ASCII, although it would be
      // written there as "e".
      return OctetMonoOctet(APointDeCode, AEncodage) >= 0;
  }
}

std::string EncoderTexte(std::string_view ATexte, TypeEncodage AEncodage) {
  std::string resultat;
  switch (AEncodage) {
    case TypeEncodage::UTF8: {
      // A run of ASCII bytes is its own UTF-8 form and goes over in one piece; the byte that ends
      // it begins a sequence, read and written again (or replaced) one code point at a time. A
      // base image's names, all ASCII, were walked a code point at a time.
      resultat.reserve(ATexte.size());
      size_t i = 0;
      while (i < ATexte.size()) {
        const size_t debut = i;
        while (i < ATexte.size() && static_cast<unsigned char>(ATexte[i]) < 0x80) ++i;
        resultat.append(ATexte, debut, i - debut);
        // The run may have ended with the text, and LirePointDeCode needs a position inside it. It
        // moves i by at least one byte, which keeps the outer loop advancing.
        if (i < ATexte.size()) AjouterPointDeCode(resultat, LirePointDeCode(ATexte, i));
      }
      return resultat;
    }
    case TypeEncodage::UTF16LE:
    case TypeEncodage::UTF16BE: {
      const bool le = AEncodage == TypeEncodage::UTF16LE;
      auto ajouterUnite = [&](char32_t u) {
        char fort = static_cast<char>(u >> 8), faible = static_cast<char>(u & 0xFF);
        resultat += le ? faible : fort;
        resultat += le ? fort : faible;
      };
      for (size_t i = 0; i < ATexte.size();) {
        char32_t c = LirePointDeCode(ATexte, i);
        // Past U+FFFF a character takes a surrogate pair. For U+1F600 the offset is 0xF600: its
        // high bits give 0xD83D, its low ten bits 0xDE00, written 3D D8 00 DE in little-endian.
        if (c >= 0x10000) {
          ajouterUnite(0xD800 + ((c - 0x10000) >> 10));
          ajouterUnite(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
          ajouterUnite(c);
        }
      }
      return resultat;
    }
    default:
      // One byte comes out per code point, and a code point takes at least one byte of input, so
      // this reserve is enough.
      resultat.reserve(ATexte.size());
      for (size_t i = 0; i < ATexte.size();)
        resultat += OctetLePlusProche(LirePointDeCode(ATexte, i), AEncodage);
      return resultat;
  }
}

std::string DecoderTexte(std::string_view AOctets, TypeEncodage AEncodage) {
  std::string resultat;
  switch (AEncodage) {
    case TypeEncodage::UTF8:
      // Reading and rewriting the text replaces ill-formed sequences with U+FFFD and leaves valid
      // text unchanged.
      return EncoderTexte(AOctets, TypeEncodage::UTF8);
    case TypeEncodage::UTF16LE:
    case TypeEncodage::UTF16BE: {
      const bool le = AEncodage == TypeEncodage::UTF16LE;
      auto unite = [&](size_t i) -> char32_t {
        auto a = static_cast<unsigned char>(AOctets[i]);
        auto b = static_cast<unsigned char>(AOctets[i + 1]);
        return le ? (b << 8 | a) : (a << 8 | b);
      };
      for (size_t i = 0; i + 1 < AOctets.size(); i += 2) {
        char32_t c = unite(i);
        // The second unit is read only if both its bytes, i + 2 and i + 3, are present. The pair
        // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600, and the extra step of 2 skips
        // the unit already used.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < AOctets.size()) {
          char32_t suivante = unite(i + 2);
          if (suivante >= 0xDC00 && suivante <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (suivante - 0xDC00);
            i += 2;
          }
        }
        // A lone surrogate comes out as U+FFFD.
        AjouterPointDeCode(resultat, c);
      }
      // The loop stops before an odd last byte, half a unit, which is reported as one U+FFFD.
      if (AOctets.size() % 2 != 0) AjouterPointDeCode(resultat, 0xFFFD);
      return resultat;
    }
    case TypeEncodage::ASCII:
      for (char c : AOctets)
        AjouterPointDeCode(resultat, static_cast<unsigned char>(c) < 0x80 ? c : 0xFFFD);
      return resultat;
    case TypeEncodage::Windows1252:
      for (char c : AOctets) {
        auto o = static_cast<unsigned char>(c);
        AjouterPointDeCode(resultat, CaractereWindows1252(o));
      }
      return resultat;
    case TypeEncodage::OEM850:
      for (char c : AOctets) {
        auto o = static_cast<unsigned char>(c);
        AjouterPointDeCode(resultat, o < 0x80 ? o : kOem850[o - 0x80]);
      }
      return resultat;
  }
  return resultat;
}

}  // namespace calvane
