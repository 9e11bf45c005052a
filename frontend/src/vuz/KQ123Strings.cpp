/*
 * Holds the long description of each edition, which KQ123VuzWorld::createEditions stores in the
 * edition record as "more" and the choose-game handler shows in an alert. Line breaks and dashes
 * inside the text are its layout. Adjacent literals are joined with nothing between them, so a
 * piece that ends mid-sentence must keep its trailing space.
 */
#include "vuz/KQ123Strings.h"

namespace vuz {

// Opens with the sentence of InfoKQ1 and names the edition, so a change to InfoKQ1 or TitleKQ1 has
// to be made here as well. The 31 is plain text that must match the list, where ck, ff, ll, ss, qu
// and zz count as one each.
const char* const KQ123Strings::InfoMoreKQ1 =
    "For children just starting to learn letters and sounds.\n\nPebble Path gives children extra practice for "
    "whichever phonics scheme they're using in school.\n\n- Practice for 31 letter-sound combinations: s, a, t, p, "
    "i, n, m, d, g, o, c, k, ck, e, u, r, h, b, f, ff, l, ll, ss, j, qu, v, w, x, y, z, zz\n- Blending and "
    "segmenting practice with CVC words\n- The first 6 non-decodable ('tricky') words";

// Repeats InfoKQ2 and TitleKQ2 in the same way. Its 18 letter-sounds come on top of the 31 of
// InfoMoreKQ1.
const char* const KQ123Strings::InfoMoreKQ2 =
    "For children who are confident with early letter-sound combinations and are starting to read sentences.\n\n"
    "Lantern Lane gives children extra practice for whichever phonics scheme they're using in school:\n\n- Practice "
    "of new letter-sound combinations: ch, sh, th, ng, ai, ee, igh, oa, oo, ar, or, ur, ow, oi, ear, air, ure, er\n- "
    "Lots of blending and segmenting practice with CVC, CVCC, CCV and CCVC words\n- Practice of non-decodable "
    "('tricky') words: he, she, the, to, we, me, be, was, no, go, my, you, they, her, all, are, said, so, have, "
    "like, some, come, were, there, little, one, do, when, out, what\n- Reading and comprehension of sentences, from "
    "short ones such as 'Get the cat' to longer ones such as 'Can you get me an owl that is not green or red?'";

// The list here is the 31 of InfoMoreKQ1 followed by the 18 of InfoMoreKQ2, 49 in all, so an edit
// to either list belongs here too.
const char* const KQ123Strings::InfoMoreKQ3 =
    "For children who are confidently reading short sentences and know all of the basic letter-sound "
    "combinations.\n\n- Players must be able to read and understand short sentences like: 'Go and get me a black bee "
    "for my jar,' she said.\n- Have secure knowledge of the following graphemes / phonemes: s, a, t, p, i, n, m, d, "
    "g, o, c, k, ck, e, u, r, h, b, f, ff, l, ll, ss, j, qu, v, w, x, y, z, zz, ch, sh, th, ng, ai, ee, igh, oa, oo, "
    "ar, or, ur, ow, oi, ear, air, ure, er\n\nThe game gives children extra practice for whichever phonics scheme "
    "they're using in school:\n- Introduces alternative spellings of sounds (e.g. /ai/ as used in eight and they)\n- "
    "Introduces alternative pronunciations (e.g. i as pronounced in fin and find)\n- More non-decodable ('tricky') "
    "words\n- Lots of reading for meaning and comprehension - from sentences to magical little books";

}  // namespace vuz
