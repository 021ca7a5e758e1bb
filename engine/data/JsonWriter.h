#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Builds one JSON text, value by value. Throws `DataError` for what JSON cannot hold.
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();

    void Nothing();
    void Flag(bool value);
    void Whole(std::int64_t value);
    void Number(float value);
    void Number(double value);
    void Text(std::string_view value);

    void BeginList();
    void BeginRecord();

    /// Names the next value of the open record.
    void Key(std::string_view name);

    /// Closes the list or record that was begun last.
    void End();

    std::string Finish(bool isIndented) const;

private:
    struct Document;

    std::unique_ptr<Document> document;
};

} // namespace engine
