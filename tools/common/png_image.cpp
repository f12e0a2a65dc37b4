/*
 * Turns a picture into a complete PNG byte stream in memory. The pixels are packed into rows, each
 * row is filtered with the predictor that scores best, and zlib compresses all the filtered rows
 * as one block. The header, that block and the end marker then go out as chunks, with sizes and
 * checksums written big-endian. No state is kept between calls.
 */
#include "common/png_image.h"

#include <zlib.h>

#include <cstdlib>
#include <stdexcept>

namespace kvtool {

// Most significant byte first, as PNG requires: 343 (0x157) is appended as 0, 0, 1, 87.
static void put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

static void put_chunk(std::vector<uint8_t>& out, const char* type,
                      const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<uint32_t>(crc));
}

// Picks whichever of left, up and upper-left is nearest to a + b - c. With a=10, b=20, c=12 the
// estimate is 18, the distances are 8, 2 and 6, and 20 is returned. Ties go to a, then b; decoders
// use the same order, so changing it would corrupt pictures.
static int paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    if (pb <= pc) return b;
    return c;
}

std::vector<uint8_t> encode_png(const Image& img, bool opaque) {
    const int bpp = opaque ? 3 : 4;
    const size_t stride = static_cast<size_t>(img.w) * bpp;
    std::vector<uint8_t> raw(stride * img.h);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            for (int c = 0; c < bpp; ++c) raw[y * stride + x * bpp + c] = img.at(x, y)[c];

    // Filter every row with the type whose output has the smallest sum of
    // absolute values (as signed bytes).
    std::vector<uint8_t> filtered;
    // One extra byte a row holds the filter type.
    filtered.reserve((stride + 1) * img.h);
    std::vector<uint8_t> best(stride), cand(stride);
    for (int y = 0; y < img.h; ++y) {
        const uint8_t* row = &raw[y * stride];
        const uint8_t* up = y > 0 ? &raw[(y - 1) * stride] : nullptr;
        long best_sum = -1;
        int best_type = 0;
        for (int type = 0; type < 5; ++type) {
            long sum = 0;
            for (size_t i = 0; i < stride; ++i) {
                // The left neighbour is the same channel one pixel back, hence bpp bytes.
                // Neighbours outside the picture count as 0.
                int a = i >= static_cast<size_t>(bpp) ? row[i - bpp] : 0;
                int b = up ? up[i] : 0;
                int c = (up && i >= static_cast<size_t>(bpp)) ? up[i - bpp] : 0;
                int pred = 0;
                switch (type) {
                    case 1:
                        pred = a;
                        break;
                    case 2:
                        pred = b;
                        break;
                    case 3:
                        pred = (a + b) / 2;
                        break;
                    case 4:
                        pred = paeth(a, b, c);
                        break;
                    default:
                        pred = 0;
                        break;
                }
                // The difference wraps modulo 256, which a decoder undoes: 5 - 10 is stored as 251
                // and adds 5 to the sum.
                uint8_t v = static_cast<uint8_t>(row[i] - pred);
                cand[i] = v;
                sum += v < 128 ? v : 256 - v;
            }
            // The strict comparison keeps the lowest type on a tie; -1 means no candidate yet.
            if (best_sum < 0 || sum < best_sum) {
                best_sum = sum;
                best_type = type;
                // Swapping avoids a copy; the next type overwrites every byte of cand.
                best.swap(cand);
            }
        }
        filtered.push_back(static_cast<uint8_t>(best_type));
        filtered.insert(filtered.end(), best.begin(), best.end());
    }

    // Goes in as the buffer's capacity, the worst case for this input, and comes back as the
    // length really used.
    uLongf packed_size = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, filtered.data(), static_cast<uLong>(filtered.size()),
                  6) != Z_OK)
        throw std::runtime_error("zlib could not compress a picture");
    packed.resize(packed_size);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(img.w));
    put32(ihdr, static_cast<uint32_t>(img.h));
    ihdr.push_back(8);               // bits per channel
    ihdr.push_back(opaque ? 2 : 6);  // RGB or RGBA
    ihdr.push_back(0);               // deflate
    ihdr.push_back(0);               // adaptive filtering
    ihdr.push_back(0);               // no interlace
    put_chunk(out, "IHDR", ihdr);
    put_chunk(out, "IDAT", packed);
    put_chunk(out, "IEND", {});
    return out;
}

}  // namespace kvtool
