// A message book: one text per page, a close button, and balloons released when it is closed.
#pragma once

#include "kq3/world/objects/BookBase.h"

namespace kq3::world::objects {

class BookProperties;

class Book : public BookBase {
public:
    static constexpr const char* kClassName = "kq3.world.objects.Book";

    qorkit::Ref<BookProperties> _bookProperties;

    Book();
    ~Book() override;

    void added() override;
    void setProperties(const qorkit::Dynamic& properties) override;
    void buildBookUI(BookUI& ui) override;
};

}  // namespace kq3::world::objects
