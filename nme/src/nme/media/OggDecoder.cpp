/*
 * Decodes Ogg Vorbis from a shared byte vector by giving vorbisfile callbacks that behave like
 * fread, fseek and ftell over _bytes and _offset. open() must succeed before read() or seek() is
 * used, since both work on the opened _file.
 */
#include "nme/media/OggDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace nme::media {

bool OggDecoder::matches(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::unique_ptr<SoundDecoder> OggDecoder::open(const Bytes& bytes) {
    std::unique_ptr<OggDecoder> d(new OggDecoder());
    d->_bytes = bytes;
    // No close callback: the bytes belong to the shared pointer, so ov_clear has nothing to close.
    ov_callbacks io{&OggDecoder::_read, &OggDecoder::_seek, nullptr, &OggDecoder::_tell};
    // vorbisfile keeps this object's address as its data source, so the decoder must stay at the
    // same place on the heap. On failure _opened is still false and the destructor leaves _file
    // alone.
    if (ov_open_callbacks(d.get(), &d->_file, nullptr, 0, io) != 0) return nullptr;
    d->_opened = true;
    vorbis_info* info = ov_info(&d->_file, -1);
    ogg_int64_t total = ov_pcm_total(&d->_file, -1);
    if (!info || info->channels < 1 || info->rate < 1 || total < 0) return nullptr;
    d->_sourceChannels = info->channels;
    d->_channels = std::min(info->channels, 2);
    d->_rate = static_cast<int>(info->rate);
    d->_frames = total;
    return d;
}

OggDecoder::~OggDecoder() {
    if (_opened) ov_clear(&_file);
}

std::size_t OggDecoder::read(float* out, std::size_t frames) {
    std::size_t done = 0;
    int section = 0;
    while (done < frames) {
        float** pcm = nullptr;
        // The cap of 4096 keeps the count within int; the result is in frames, not samples.
        long got = ov_read_float(&_file, &pcm, static_cast<int>(std::min<std::size_t>(frames - done, 4096)),
                                 &section);
        if (got == OV_HOLE) continue;  // a damaged page: skip it and go on
        if (got <= 0) break;
        // A chained stream may change its layout; frames keep this decoder's channel count.
        vorbis_info* info = ov_info(&_file, -1);
        int have = info ? info->channels : _sourceChannels;
        for (long i = 0; i < got; ++i) {
            // If a stereo stream continues with a mono section, have is 1 and both outputs take
            // channel 0, instead of indexing past the end of pcm.
            for (int c = 0; c < _channels; ++c) out[(done + i) * _channels + c] = pcm[std::min(c, have - 1)][i];
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool OggDecoder::seek(std::int64_t frame) { return ov_pcm_seek(&_file, frame) == 0; }

std::size_t OggDecoder::_read(void* dst, std::size_t size, std::size_t count, void* self) {
    auto* d = static_cast<OggDecoder*>(self);
    std::size_t want = size * count;
    // Cannot wrap below zero, because _seek refuses offsets beyond the end and this method
    // advances by at most what is left.
    std::size_t left = d->_bytes->size() - d->_offset;
    std::size_t n = std::min(want, left);
    std::memcpy(dst, d->_bytes->data() + d->_offset, n);
    d->_offset += n;
    return size ? n / size : 0;
}

int OggDecoder::_seek(void* self, ogg_int64_t offset, int whence) {
    auto* d = static_cast<OggDecoder*>(self);
    // Anything but SEEK_SET and SEEK_CUR counts from the end; with 100 bytes, SEEK_END and offset
    // -10 lead to 90. A refused target leaves _offset unchanged.
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(d->_offset)
                                                                   : static_cast<ogg_int64_t>(d->_bytes->size());
    ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(d->_bytes->size())) return -1;
    d->_offset = static_cast<std::size_t>(to);
    return 0;
}

long OggDecoder::_tell(void* self) { return static_cast<long>(static_cast<OggDecoder*>(self)->_offset); }

}  // namespace nme::media
